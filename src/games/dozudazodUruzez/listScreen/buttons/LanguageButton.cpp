#include "games/dozudazodUruzez/listScreen/buttons/LanguageButton.h"

#include "games/dozudazodUruzez/assets/Palette.h"

namespace dozu {

LanguageButton::LanguageButton()
{
    const ImagePtr picture = addPicture("mainscreen_language_select");
    m_label = gpuSprite()->add<TextField>(picture->width(), picture->height(), "EN",
                                          TextStyle{.font = "Second", .size = 26, .color = palette::white});
    // Capitals have no descenders, and would look too low.
    m_label->setY(-2);
}

} // namespace dozu
