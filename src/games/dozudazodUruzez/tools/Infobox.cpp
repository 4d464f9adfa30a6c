/*
 * Shows or hides the input box by the user's switch and passes the active word's squares on to the
 * container.
 */
#include "games/dozudazodUruzez/tools/Infobox.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"

namespace dozu {

Infobox::Infobox(DozudazodUruzez& controller)
    : m_boxes(m_sprite->add<InfoBoxContainer>(controller))
{
}

void Infobox::setInfoText(std::optional<LetterBoxItems> items)
{
    m_sprite->setVisible(items && OptionsDialog::previewOn());
    m_sprite->setX(ScreenMetrics::bordersH.left);
    // A missing word becomes an empty list, so no squares of the previous word stay behind.
    m_boxes->setItems(std::move(items).value_or(LetterBoxItems()));
}

void Infobox::refresh()
{
    m_sprite->setX(ScreenMetrics::bordersH.left);
    m_boxes->refresh();
}

void Infobox::checkPreview()
{
    m_sprite->setVisible(OptionsDialog::previewOn());
}

} // namespace dozu
