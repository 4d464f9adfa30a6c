/*
 * Shows the selected clue or clues, the puzzle's title or the overview heading in a bar that can
 * be dragged sideways. Changes of content are stored first, and `redraw` then rebuilds the text
 * from that state. Dragging feeds a motion object that sets the content's x, while a handler on
 * each frame advances it, keeps the text within its limits and switches the left fade. A tap on
 * the text goes to the board in play.
 */
#include "games/dozudazodUruzez/tools/InfoText.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/model/Word.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/TextField.h"

namespace dozu {
namespace {

constexpr double leftFadeEnd = 20.5;
constexpr double rightFadeInset = 42;
constexpr double leftFadeSeconds = 0.35;
/// How far the text runs on under the opaque ends of the fades.
constexpr double clipOverhang = 4;

struct PieceStyle {
    const char* font;
    double size;
    /// The x of a clue's text counts from the end of its label.
    QPointF place;
    /// Free room after the text.
    double margin;
    std::optional<QPointF> shadow;
    double alpha = 1;
};

struct ClueStyle {
    PieceStyle label;
    PieceStyle text;
};

constexpr QPointF deepShadow{3, 3};
constexpr QPointF flatShadow{1, 2};
constexpr double dimmed = 0.33;

constexpr PieceStyle heading{"Aria2", 34, {0, 5}, 20, deepShadow};
constexpr ClueStyle onlyClue{{"Second", 29, {0, 8}, 0, deepShadow}, {"Aria2", 32, {0, 5}, 25, deepShadow}};
constexpr ClueStyle upperClue{{"Second", 24, {0, 2}, 0, flatShadow}, {"Aria2", 27, {-1, -2}, 25, flatShadow}};
// Sits about 30 units below the upper clue, smaller and faint, and has no shadow.
constexpr ClueStyle lowerClue{{"Second", 20, {1, 32}, 0, {}, dimmed}, {"Aria2", 22, {-1, 30}, 25, {}, dimmed}};

/// A field that holds `text` on one line, with room for a finger above and below it.
TextFieldPtr makeLine(const QString& text, const PieceStyle& style, QRgb color)
{
    constexpr double lineSpacing = 1.15;
    constexpr double padding = 28;
    // A generous guess of two font sizes per character, so that the text does not wrap before it
    // is measured: 9 characters at size 34 get 2 * 34 * 10 = 680. The extra character keeps the
    // width above zero for an empty text.
    const double ampleWidth = 2 * style.size * static_cast<double>(text.size() + 1);
    return std::make_shared<TextField>(
        ampleWidth, style.size * lineSpacing + padding, text,
        TextStyle{.font = style.font, .size = style.size, .color = color, .hAlign = HAlign::Left});
}

/// Draws a text over its shadow and gives the x at which it ends.
double addPiece(Sprite& content, const QString& text, const PieceStyle& style, double left = 0)
{
    const QPointF place = style.place + QPointF(left, 0);
    const TextFieldPtr line = makeLine(text, style, palette::white);
    const double width = line->textBounds().right() + style.margin;
    if (style.shadow) {
        // The shadow is a second black copy, added before the white line so that it lies behind
        // it.
        const TextFieldPtr shadow = makeLine(text, style, palette::black);
        shadow->setWidth(width);
        shadow->setPosition(place + *style.shadow);
        content.addChild(shadow);
    }
    line->setWidth(width);
    line->setPosition(place);
    line->setAlpha(style.alpha);
    content.addChild(line);
    // Includes the margin, so the next piece starts after the free room.
    return place.x() + width;
}

ImagePtr addFade(Sprite& bar, const QString& picture)
{
    auto fade = bar.add<Image>(AssetsPooler::giveMeTexture(picture, "leisten"));
    // Lets touches through to the text beneath, which would otherwise not react under the fades.
    fade->setTouchable(false);
    return fade;
}

} // namespace

InfoText::InfoText(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_leftFade(addFade(*m_sprite, "faderL_mc"))
    , m_rightFade(addFade(*m_sprite, "faderR_mc"))
    , m_motion([this] { return m_content->x(); }, [this](double x) { m_content->setX(x); })
    , m_tap(*m_content, {.onRecognized =
                             [this](QPointF) {
                                 if (SearchTable* board = m_controller.searchTable())
                                     board->enterEvent();
                             }})
    , m_drag(*m_content, {.onStep = [this](const auto& step) { m_motion.dragBy(offsetIn(*m_sprite, step.offset).x()); },
                          .onEnd = [this](TransformGesture::Outcome outcome) { m_motion.release(outcome); }})
    , m_frames(m_sprite->onFrame([this] { move(); }))
{
    // Puts the right edge of the picture at `leftFadeEnd`, whatever its width: one 50 wide starts
    // at -29.5.
    m_leftFade->setX(leftFadeEnd - m_leftFade->width());
    m_leftFade->setAlpha(0);
}

void InfoText::setWidth(double width)
{
    m_width = width;
    m_rightFade->setX(width - rightFadeInset);
    // For a width of 300 the clip runs from -4 to 304. The new width also enters the scroll limits
    // in `move` at the next frame.
    m_sprite->setClipRect(QRectF(-clipOverhang, 0, width + 2 * clipOverhang, m_rightFade->height()));
}

// A second clue counts only together with a first one and when the option for both is on. Without
// a first clue the title appears. The clues are turned into strings here, so the words are not
// needed afterwards.
void InfoText::myText(const Word* clue1, const Word* clue2)
{
    m_actclues.clear();
    if (clue1) {
        m_actclues.push_back(describe(*clue1));
        if (clue2 && OptionsDialog::theOptionsObject().viewBothClues())
            m_actclues.push_back(describe(*clue2));
    }
    redraw();
}

void InfoText::setOverviewMode(bool overviewMode)
{
    m_overviewMode = overviewMode;
    redraw();
}

// Leaves the bar empty, without even the title, until `myText` or `setOverviewMode` draws again.
void InfoText::reset()
{
    m_overviewMode = false;
    m_actclues.clear();
    clear();
}

InfoText::Clue InfoText::describe(const Word& word)
{
    const QString& direction = TextHandler::text(word.across() ? "acrossShort" : "downShort");
    // `simplified` turns line breaks and runs of spaces into single spaces, which keeps the clue
    // on one line. A clue "Big  cat" of length 6 becomes "Big cat (6)".
    return {.label = QString::number(word.no()) + direction + ". ",
            .text = word.info().simplified() + " (" + QString::number(word.length()) + ")"};
}

void InfoText::clear()
{
    // Stopped before the position is reset, so that a running movement does not carry over to the
    // new text.
    m_motion.stop();
    m_content->removeChildren();
    m_content->setX(0);
    // The fade is reset directly, not through `showLeftFade`, which would play its fade-out.
    m_leftFadeShown = false;
    m_leftFadeOut.stop();
    m_leftFade->setAlpha(0);
}

void InfoText::redraw()
{
    clear();
    const auto addClue = [this](const Clue& clue, const ClueStyle& style) {
        // The inner call draws the label first and returns its end, from which the text's x is
        // counted.
        addPiece(*m_content, clue.text, style.text, addPiece(*m_content, clue.label, style.label));
    };
    if (m_overviewMode) {
        addPiece(*m_content, TextHandler::text("clues overview"), heading);
    } else if (m_actclues.empty()) {
        addPiece(*m_content, m_controller.activePuzzle()->title().simplified(), heading);
    } else if (m_actclues.size() == 1) {
        addClue(m_actclues.front(), onlyClue);
    } else {
        addClue(m_actclues.front(), upperClue);
        addClue(m_actclues.back(), lowerClue);
    }
}

void InfoText::move()
{
    showLeftFade(m_content->x() < 0);
    m_motion.step();
    // Text 500 wide in a bar of 300 may move between -200 and 0. Text that fits has both limits at
    // 0 and returns to the left edge.
    m_motion.settleWithin(std::min(0.0, m_width - m_content->width()), 0);
}

void InfoText::showLeftFade(bool shown)
{
    // Called on each frame, so it acts only on a change; otherwise the fade-out would start afresh
    // every time.
    if (shown == std::exchange(m_leftFadeShown, shown))
        return;
    m_leftFadeOut.stop();
    // The fade appears at once but leaves gradually, and full opacity is also where the fade-out
    // starts.
    m_leftFade->setAlpha(1);
    if (!shown) {
        m_leftFadeOut.start({.from = 1, .to = 0, .seconds = leftFadeSeconds, .onChange = [this](double a) {
                                 m_leftFade->setAlpha(a);
                             }});
    }
}

} // namespace dozu
