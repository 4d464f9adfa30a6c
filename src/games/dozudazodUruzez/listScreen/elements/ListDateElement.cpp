/*
 * Draws a group's header row and switches the group between collapsed and expanded. The collapsed
 * flag lives in the category object: clicked flips it and has the list view rebuild, and layOut
 * reads it to decide whether to show the count. A sticky header feeds its own taps into the same
 * pressed, unpressed and clicked methods that other headers get from outside.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListDateElement.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"

namespace dozu {
namespace {

constexpr QRgb bandColor = 0x4A525B;
constexpr QRgb stickyBandColor = 0x3D444C;
constexpr QRgb topLineColor = 0x6B747E;
constexpr double bandAlpha = 0.97;
constexpr double pressedAlpha = 0.3;
constexpr rows::LineStyle titleStyle{true, 23.4, palette::white};
constexpr double titleMargins = 70;
constexpr double clickDelayMilliseconds = 80;

} // namespace

ListDateElement::ListDateElement(DozudazodUruzez& controller, bool isSticky)
    : m_controller(controller)
    , m_isSticky(isSticky)
    , m_pressed(rows::makeHighlight(pressedAlpha))
{
    if (!isSticky)
        return;
    m_tap.emplace(*this, TapGesture::Handlers{
                             .onPossible = [this](QPointF) { pressed({}); },
                             .onRecognized =
                                 [this](QPointF) { m_tapTimer.start(clickDelayMilliseconds, [this] { clicked({}); }); },
                             .onFailed = [this] { unpressed({}); },
                         });
}

void ListDateElement::clicked(QPointF point)
{
    unpressed(point);
    const auto header = item().as<ACategoryObject>();
    if (!header->isCollapsible())
        return;
    // The flag has to change before the list is rebuilt from it.
    header->isCollapsed = !header->isCollapsed;
    m_controller.listview()->reinitCollabse();
}

void ListDateElement::layOut(RowUpdate)
{
    const auto header = item().as<ACategoryObject>();
    // A collapsed group of 12 gets " (12)" after its title, an expanded one nothing.
    const QString count = header->isCollapsed ? QString(" (%1)").arg(header->noSubElements) : QString();
    const Shown shown{header->category, count, width()};
    // Title, count and width are all that the row's look depends on, so an equal set keeps the
    // present children. Collapsing changes the count and so gets past this test.
    if (std::exchange(m_shown, shown) == shown)
        return;

    removeChildren();
    add<Quad>(width(), rowHeight, m_isSticky ? stickyBandColor : bandColor)->setAlpha(bandAlpha);
    add<Quad>(width(), 1, topLineColor);
    const auto title = rows::makeFittedLine(shown.title, titleStyle, width() - titleMargins, count);
    rows::place(*this, title, (width() - title->width()) / 2, rowHeight / 2);
    m_pressed->setSize(width(), rowHeight);
    // The highlight was taken off with the other children; it goes back last to cover the band and
    // title.
    addChild(m_pressed);
}

} // namespace dozu
