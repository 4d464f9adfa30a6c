/*
 * Builds the bar in one of two layouts and places its parts by their measured widths. The
 * constructor adds what both layouts share, then creates either the landscape or the portrait set;
 * the other pointer stays null, and later methods test for that. Buttons are placed before the
 * clue bar, which fills the room between the left button and the previous-clue button. Clue steps
 * go through the command object, while the portrait menu calls the controller directly.
 */
#include "games/dozudazodUruzez/tools/ToolPanel.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

constexpr QPointF backgroundPlace{-15, -13};
constexpr QPointF touchLayerPlace{-12, -27};
constexpr double backgroundStretch = 10;
constexpr double landscapeOverhang = 50;
constexpr double buttonOverlap = 2;
constexpr QPointF clueBarOffset{15, -3};
constexpr double landscapeClueBarMargins = 30;
constexpr double portraitClueBarMargins = 21;
constexpr double inputBoxY = 85;
constexpr double solutionKeyY = -20;

ImagePtr addBarPicture(Sprite& bar, QPointF place)
{
    auto picture = bar.add<Image>(DozudazodUruzez::leisteBackgroundTexture());
    picture->setPosition(place);
    picture->setWidth(picture->width() + backgroundStretch);
    return picture;
}

/// Lines the buttons up from the screen's right edge leftwards. The bar stands one unit left of the screen's edge.
void placeFromRight(double screenWidth, std::initializer_list<const SkinnedButton*> buttons)
{
    // With a width of 1024 and two buttons 60 wide, the first goes to 1025 - 60 = 965 and the
    // second to 967 - 60 = 907, so they overlap by 2.
    double right = screenWidth + 1;
    for (const SkinnedButton* button : buttons) {
        Sprite& sprite = *button->gpuSprite();
        sprite.setX(right - sprite.width());
        right = sprite.x() + buttonOverlap;
    }
}

} // namespace

// Both pictures are added while the members are initialised, so they lie beneath the clue bar and
// the buttons added below.
ToolPanel::ToolPanel(DozudazodUruzez& controller, bool portrait)
    : m_background(addBarPicture(*this, backgroundPlace))
    , m_touchlayer(addBarPicture(*this, touchLayerPlace))
    , m_info(controller)
    , m_commands(controller)
{
    m_background->setTouchable(false);
    m_touchlayer->setAlpha(0);
    addChild(m_info.gpuSprite());
    addChild(m_prev.gpuSprite());
    addChild(m_nextt.gpuSprite());
    m_subscriptions += m_prev.listen("interaction", [this] { m_commands.stepThroughClues(-1); });
    m_subscriptions += m_nextt.listen("interaction", [this] { m_commands.stepThroughClues(1); });

    if (portrait)
        buildPortrait(controller);
    else
        buildLandscape(controller);
}

void ToolPanel::buildLandscape(DozudazodUruzez& controller)
{
    // This must be set before resetIt() runs, which returns at once without it.
    m_landscape = std::make_unique<LandscapeParts>(controller);
    LandscapeParts& parts = *m_landscape;
    for (const SpritePtr& sprite : {parts.options.gpuSprite(), parts.pencil.gpuSprite(), parts.cross.gpuSprite(),
                                    parts.bulb.gpuSprite(), parts.infoBox.gpuSprite()})
        addChild(sprite);
    parts.infoBox.gpuSprite()->setY(inputBoxY);
    resetIt();

    m_commands.connectSolvingTools(parts.cross, parts.pencil, parts.bulb);
    m_subscriptions += parts.options.listen("interaction", [this] { m_commands.showLandscapeSheet(); });
}

void ToolPanel::buildPortrait(DozudazodUruzez& controller)
{
    m_portrait = std::make_unique<PortraitParts>(controller);
    addChild(m_portrait->menu.gpuSprite());
    // Index 0 puts the strip behind the bar's pictures.
    addChildAt(m_portrait->solutionKeybox.gpuSprite(), 0);
    m_portrait->solutionKeybox.gpuSprite()->setY(solutionKeyY);
    // The portrait screen is as wide as the landscape design is high, hence the height here.
    placeFromRight(ScreenMetrics::screenHeightOrig, {&m_nextt, &m_prev});
    placeClueBar(m_portrait->menu, portraitClueBarMargins);

    m_subscriptions += m_portrait->menu.listen("interaction", [&controller] { controller.showListScreen(); });
}

void ToolPanel::reset()
{
    m_info.reset();
    if (m_landscape) {
        m_landscape->infoBox.reset();
        m_landscape->watch.reset();
    }
    if (m_portrait)
        m_portrait->solutionKeybox.reset();
}

void ToolPanel::resetIt()
{
    if (!m_landscape)
        return;
    const double screenWidth = ScreenMetrics::screenWidthOrig;
    // The maximum lets the pictures grow but never shrink, so repeated calls are harmless to a
    // width that already suffices.
    for (const ImagePtr& picture : {m_background, m_touchlayer})
        picture->setWidth(std::max(picture->width(), screenWidth + landscapeOverhang));
    placeFromRight(screenWidth, {&m_landscape->bulb, &m_landscape->cross, &m_landscape->pencil, &m_nextt, &m_prev});
    placeClueBar(m_landscape->options, landscapeClueBarMargins);
}

void ToolPanel::placeClueBar(const SkinnedButton& leftButton, double margins)
{
    // With the left button ending at 100, the previous-clue button at 800 and margins of 30, the
    // clue bar starts at 115, is 670 wide and ends at 785.
    const double left = leftButton.gpuSprite()->bounds().right();
    m_info.gpuSprite()->setPosition(QPointF(left, 0) + clueBarOffset);
    m_info.setWidth(m_prev.gpuSprite()->x() - left - margins);
}

} // namespace dozu
