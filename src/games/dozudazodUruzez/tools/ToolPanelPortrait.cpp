/*
 * Lays out the bottom bar's buttons in one row and connects them to their commands. The
 * constructor first decides whether undo and redo exist, because both the row and the connections
 * depend on it. The row then shares the free width equally between the buttons. Solving tools and
 * the options sheet go through the command object, and the clue button calls the controller.
 */
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

constexpr double backgroundOverhang = 10;
constexpr double touchLayerY = 65;
constexpr double buttonY = 62;
constexpr double separatorY = 66;

struct RowSpacing {
    double margin;
    double separatorShift;
};

constexpr RowSpacing phoneSpacing{10, 4};
constexpr RowSpacing tabletSpacing{4, 5};

} // namespace

ToolPanelPortrait::ToolPanelPortrait(DozudazodUruzez& controller)
    : m_commands(controller)
{
    // Both buttons are created together, so a test of the first one also covers the second.
    if (ScreenMetrics::isHD) {
        m_previous = std::make_unique<PreviousButton>();
        m_next = std::make_unique<NextButton>();
    }
    addBackground();
    addButtonRow();
    connectButtons(controller);
}

void ToolPanelPortrait::addBackground()
{
    const TexturePtr texture = AssetsPooler::giveMeTexture("ToolsBackgroundPort", "leisten");
    // The extra width on both sides, with the shift to the left below, lets the picture reach 10
    // units past each edge.
    const double width = ScreenMetrics::screenHeightOrig + 2 * backgroundOverhang;

    m_background = add<Image>(texture);
    m_background->setX(-backgroundOverhang);
    m_background->setWidth(width);
    m_background->setTouchable(false);

    const auto touchLayer = add<Image>(texture);
    touchLayer->setY(touchLayerY);
    touchLayer->setWidth(width);
    touchLayer->setAlpha(0);
}

void ToolPanelPortrait::addButtonRow()
{
    std::vector<SpritePtr> buttons{m_control.gpuSprite(), m_clue.gpuSprite(), m_cross.gpuSprite()};
    if (m_previous)
        buttons.insert(buttons.end(), {m_previous->gpuSprite(), m_next->gpuSprite()});
    buttons.insert(buttons.end(), {m_pencil.gpuSprite(), m_bulb.gpuSprite()});

    const RowSpacing spacing = ScreenMetrics::isHD ? tabletSpacing : phoneSpacing;
    double room = ScreenMetrics::screenHeightOrig - 2 * spacing.margin;
    for (const SpritePtr& button : buttons)
        room -= button->width();
    // There are at least five buttons, so the divisor is never zero. With a width of 768, margins
    // of 4 and seven buttons 100 wide, 760 - 700 = 60 units remain, which gives six gaps of 10.
    const double gap = room / static_cast<double>(buttons.size() - 1);

    const auto row = add<Sprite>();
    row->setX(spacing.margin);
    double x = 0;
    for (const SpritePtr& button : buttons) {
        if (button != buttons.front()) {
            const auto separator = row->add<Image>(AssetsPooler::giveMeTexture("trenner_mc", "basics"));
            // Half a gap back from the button is the middle of the gap, and the shift moves the
            // separator further left. In the same example the second button stands at 110 and its
            // separator at 110 - 5 - 5 = 100.
            separator->setPosition(x - gap / 2 - spacing.separatorShift, separatorY);
            separator->setTouchable(false);
        }
        row->addChild(button);
        button->setPosition(x, buttonY);
        x += button->width() + gap;
    }
}

void ToolPanelPortrait::connectButtons(DozudazodUruzez& controller)
{
    m_commands.connectSolvingTools(m_cross, m_pencil, m_bulb);
    m_subscriptions += m_control.listen("interaction", [this] { m_commands.showPortraitSheet(); });
    m_subscriptions += m_clue.listen("interaction", [&controller] { controller.switchClueScreen(); });
    if (m_previous) {
        m_subscriptions += m_previous->listen("interaction", m_commands.onBoard(&SearchTable::undo));
        m_subscriptions += m_next->listen("interaction", m_commands.onBoard(&SearchTable::redo));
    }
}

} // namespace dozu
