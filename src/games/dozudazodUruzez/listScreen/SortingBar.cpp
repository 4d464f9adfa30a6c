/*
 * Lays out the dropdown, the direction buttons and, where isHD is set, the steppers, and turns
 * their taps into calls on the subclass. Menu rows and steppers both end in choose, which passes
 * the number to sortBy and then refreshes the bar. The direction buttons change the list itself
 * and ask for a resort. The bar keeps no copy of the sorting: refresh reads it from the subclass.
 */
#include "games/dozudazodUruzez/listScreen/SortingBar.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"

namespace dozu {
namespace {

constexpr double endButtonWidth = 80;
constexpr double bandPadding = 4;
constexpr double bandOpacity = 0.28;

} // namespace

// The label and the highlighted direction wait for the first refresh. It cannot run here, since
// list and sortingType belong to a subclass that is not built yet.
SortingBar::SortingBar(DozudazodUruzez& controller, ListScreen1& screen, Texts texts)
    : ListBar(controller, screen)
    , m_texts(std::move(texts))
{
    // The steppers stand between the band and the free room at the right, so their widths come off
    // the band.
    const double bandEnd = rightEnd() - (ScreenMetrics::isHD ? m_previous.width() + m_next.width() : 0);
    const auto band = add<Image>(AssetsPooler::giveMeTexture("sortingBand", "leisten"));
    band->setWidth(bandEnd - endButtonWidth);
    band->setPosition(endButtonWidth, (m_next.height() - band->height()) / 2);
    band->setAlpha(bandOpacity);

    const double directionWidth = m_sortingButtonASC.gpuSprite()->width();
    // Both directions stand side by side at the band's right end: with a band end of 600 and
    // buttons 50 wide they start at 496 and 546.
    const double directionsX = bandEnd - bandPadding - 2 * directionWidth;
    addButton(m_dropdown, "sorting", endButtonWidth + bandPadding, [this] { showSortingMenu(); });
    addButton(m_sortingButtonASC, "ascending", directionsX, [this] { setDirection(SortDirection::ASC); });
    addButton(m_sortingButtonDESC, "descending", directionsX + directionWidth,
              [this] { setDirection(SortDirection::DESC); });
    Sprite& descending = *m_sortingButtonDESC.gpuSprite();
    // Mirroring about the top edge would put the picture above the bar, so it is moved down by its
    // own height.
    descending.setY(descending.height());
    descending.setScaleY(-1);

    if (ScreenMetrics::isHD)
        addSteppers(bandEnd);
}

double SortingBar::rightEnd()
{
    return barWidth() - endButtonWidth;
}

void SortingBar::addSteppers(double x)
{
    const auto step = [this](int direction) {
        const auto count = static_cast<int>(m_texts.labels.size());
        // The count is added because the remainder of a negative number is negative in C++. Of 5
        // sortings, a step back from 0 gives (0 - 1 + 5) % 5 = 4. There must be at least one
        // label.
        choose((sortingType() + direction + count) % count);
    };
    addButton(m_previous, "previous", x, [step] { step(-1); });
    addButton(m_next, "next", x + m_previous.width(), [step] { step(1); });
}

void SortingBar::refresh()
{
    m_dropdown.setText(m_texts.labels.at(sortingType()));
    m_sortingButtonASC.setStatus(list().sorting() == SortDirection::ASC);
    m_sortingButtonDESC.setStatus(list().sorting() == SortDirection::DESC);
}

void SortingBar::showSortingMenu()
{
    std::vector<ActionMenu::Choice> choices;
    choices.reserve(m_texts.menuRows.size());
    // A row's position is the number of its sorting, so menuRows and labels must have the same
    // order.
    for (int type = 0; type < m_texts.menuRows.size(); ++type)
        choices.push_back({{m_texts.menuRows[type]}, [this, type] { choose(type); }});
    m_menu.show(m_texts.menuTitle, choices, m_texts.cancel);
}

void SortingBar::choose(int sortingType)
{
    // Must come before the refresh, which reads the new number back through sortingType.
    sortBy(sortingType);
    refresh();
}

void SortingBar::setDirection(SortDirection direction)
{
    // A tap on the present direction would otherwise order the list again for nothing.
    if (list().sorting() == direction)
        return;
    list().setSorting(direction);
    resort();
}

} // namespace dozu
