/*
 * Builds the keyboard for one orientation and connects its ribbon to a SlideOutPanel, which
 * decides when to slide while this class does the moving. The key field, the visible ribbon and
 * the invisible drag handle share one sprite, and both ribbons are kept 35 above the field. Places
 * are in the sprite's coordinates, where a smaller y is further up. The field's y is what the
 * panel reads and sets as its position.
 */
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/keyboard/KeyboardWrapper.h"
#include "games/dozudazodUruzez/menu/MenuTabHD.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

using State = SlideOutPanel::State;

constexpr double spriteX = -48;
constexpr double spriteDrop = 30;
constexpr double keyFieldX = -3;
constexpr double centringAllowance = 98;
constexpr double openY = 50;
constexpr double closedAboveBottom = 17;

constexpr double ribbonAboveKeys = 35;
constexpr double handleScaleY = 0.9;
/// The handle moves freely over this stretch of the key field, and takes the field along beyond it.
constexpr double handleBandStart = 210;
constexpr double handleBandEnd = 500;
/// A released keyboard opens when its ribbon is above this share of its height.
constexpr double staysOpenAbove = 0.11;
constexpr double opensAbove = 0.5;

// What differs by device and orientation. drawnScale sizes the key field on screen, while myScale
// is only passed on through myScale(), so the two may differ.
struct Placement {
    double xShift;
    double drawnScale = 1;
    double myScale = 1;
    /// How far the handle stays from the left end of the sprite and from the right end of the screen.
    double handleLeft = 220;
    double handleRight = 270;
};

Placement placementFor(bool portrait)
{
    constexpr Placement phoneLandscape{.xShift = 40};
    constexpr Placement tabletLandscape{.xShift = 46};
    constexpr Placement otherLandscape{.xShift = 18};
    constexpr Placement phonePortrait{.xShift = 1, .drawnScale = 0.894, .myScale = 0.863};
    constexpr Placement tabletPortrait{.xShift = 67, .handleLeft = 208, .handleRight = 245};
    constexpr Placement otherPortrait{.xShift = 4, .drawnScale = 0.846, .myScale = 0.846};
    // This test comes first, so it decides even when isHD is set as well.
    if (ScreenMetrics::isIPHONE5)
        return portrait ? phonePortrait : phoneLandscape;
    if (ScreenMetrics::isHD)
        return portrait ? tabletPortrait : tabletLandscape;
    return portrait ? otherPortrait : otherLandscape;
}

} // namespace

// The members are added from back to front: ribbon, keys, then the transparent copy of the ribbon
// that m_panel gets as its handle. The copy has to lie above the keys.
VirtualKeyboard::VirtualKeyboard(DozudazodUruzez& controller, bool portrait)
    : m_controller(controller)
    , m_isPortrait(portrait)
    , m_ribbon(m_sprite->add<Image>(AssetsPooler::giveMeTexture("ribbon_mc2", "language")))
    , m_keyboardWrapper(m_sprite->add<KeyboardWrapper>(controller))
    , m_ribbonDrag(m_sprite->add<Image>(m_ribbon->texture()))
    , m_panel(*m_ribbonDrag, slideBehaviour())
{
    const Placement placement = placementFor(portrait);
    m_myScale = placement.myScale;
    m_keyboardWrapper->setScale(placement.drawnScale);
    m_ribbonDrag->setAlpha(0);
    m_ribbonDrag->setScaleY(handleScaleY);
    // The sprite must be placed before the key field, because bottom() subtracts the sprite's y.
    // With a play area ending at 768 and a scale of 1, the sprite goes to 398; the closed field
    // then lies at 353, and the open one at 50, or 448 on screen.
    m_sprite->setPosition(spriteX, bottom() - height() * placement.drawnScale + spriteDrop);
    placeKeyField({keyFieldX + placement.xShift, bottom() - closedAboveBottom});
}

double VirtualKeyboard::height() const
{
    return keyLayout::field.height();
}

void VirtualKeyboard::resetPos()
{
    const Borders& area = ScreenMetrics::bordersH;
    // With a left border of 200, a width of 824 and a field 868 wide, x is 200 + (824 - 868 + 98)
    // / 2 = 227.
    const double x = area.left + (area.width() - m_keyboardWrapper->width() + centringAllowance) / 2;
    // Where the play area is narrower than the keys, they overlap the side tab rather than leave the screen.
    const double leftmost = -spriteX - keyLayout::panel.left();
    // At leftmost, -8, the unscaled panel touches the left edge of the screen, and at rightmost
    // its right edge.
    const double rightmost = leftmost + ScreenMetrics::screenWidthOrig - keyLayout::panel.width();
    // The left limit is applied last and so wins if the screen is narrower than the panel;
    // std::clamp would not allow limits in that order. Keeping y leaves an open keyboard open.
    placeKeyField({std::max(leftmost, std::min(x, rightmost)), m_keyboardWrapper->y()});
}

// The panel calls these functions later, so the resting places follow the borders that hold at
// that time. The release test uses two thresholds on a height of 400: a closed keyboard opens once
// its ribbon is above 200, while an open one, whose ribbon rests at 15, closes once that is at 44
// or lower.
SlideOutPanel::Behaviour VirtualKeyboard::slideBehaviour()
{
    return {
        .position = [this] { return m_keyboardWrapper->y(); },
        .moveTo = [this](double y) { slideTo(y); },
        .restingPlace = [this](State state) { return state == State::Open ? openY : bottom() - closedAboveBottom; },
        .onDrag = [this](QPointF offset) { dragHandle(offset); },
        .opensOnRelease = [this] { return m_ribbon->y() < (keyboardShown() ? staysOpenAbove : opensAbove) * height(); },
        .onSlideStart = [this](State state) { announce(state); }};
}

double VirtualKeyboard::bottom() const
{
    // ScreenMetrics gives the border in screen coordinates; subtracting the sprite's y converts
    // it.
    return (m_isPortrait ? ScreenMetrics::bordersP : ScreenMetrics::bordersH).bottom - m_sprite->y();
}

void VirtualKeyboard::placeKeyField(QPointF place)
{
    m_keyboardWrapper->setPosition(place);
    placeRibbon(place + QPointF((m_keyboardWrapper->width() - m_ribbon->width()) / 2, -ribbonAboveKeys));
}

// Both images must move together: the handle's place is the base for the next drag, and the
// visible ribbon's y decides what a release does.
void VirtualKeyboard::placeRibbon(QPointF place)
{
    m_ribbon->setPosition(place);
    m_ribbonDrag->setPosition(place);
}

void VirtualKeyboard::slideTo(double y)
{
    m_keyboardWrapper->setY(y);
    placeRibbon({m_ribbon->x(), y - ribbonAboveKeys});
}

// Moves the ribbon by the offset within its limits and lets the key field follow. Vertically the
// field is always 35 below the handle, so it stays between openY and bottom().
void VirtualKeyboard::dragHandle(QPointF offset)
{
    const Placement placement = placementFor(m_isPortrait);
    const double right = m_isPortrait ? ScreenMetrics::screenHeightOrig : ScreenMetrics::bordersH.right;
    // The offset is added to the limited place that the last call left, not to where the drag
    // began.
    const QPointF wanted = m_ribbonDrag->position() + offset;
    const QPointF handle(std::clamp(wanted.x(), placement.handleLeft, right - placement.handleRight),
                         std::clamp(wanted.y(), openY - ribbonAboveKeys, bottom() - ribbonAboveKeys));
    placeRibbon(handle);
    // With the field at x = 40, a handle at 400 allows -100 to 190 and the field stays; a handle
    // at 600 allows 100 to 390 and pulls it to 100.
    m_keyboardWrapper->setPosition(
        std::clamp(m_keyboardWrapper->x(), handle.x() - handleBandEnd, handle.x() - handleBandStart),
        handle.y() + ribbonAboveKeys);
}

void VirtualKeyboard::announce(State state) const
{
    if (SearchTable* board = m_controller.searchTable())
        board->checkInfoBox();
    // Either the board or the side tab may be absent. The side tab is told of each opening, but of
    // a closing only during a portrait game.
    MenuTabHD* sideTab = m_controller.menuTabHD();
    if (sideTab && (state == State::Open || m_controller.isPortraitInGame()))
        sideTab->checkKeyboard();
}

} // namespace dozu
