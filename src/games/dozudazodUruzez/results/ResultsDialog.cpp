/*
 * Shows the outcome of a finished game, reports it and then hands control back to the controller.
 * Being added to the stage opens the dialog: it reads the values from the board and the timer,
 * lays them out beside the earlier bests, and only then records and sends them. The layout works
 * from top to bottom on a running content height, so rows must be added in the order in which they
 * appear.
 */
#include "games/dozudazodUruzez/results/ResultsDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Score.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/display/Image.h"

#include <array>

namespace dozu {

namespace {

/// The entries of the text "finishedDialog".
enum class Phrase { Title, Opening, Noun, BeforeDifficulty, Time, Hints, Mistakes, AfterDifficulty };

constexpr double backgroundOpacity = 0.98;
constexpr QRgb separatorColor = 0xFCAB0F;
constexpr double separatorThickness = 4;
// Left free on each side of the line, unlike the margins above, which are the sum of both sides.
constexpr double separatorInset = 2;
constexpr double leading = 10;

// What the texts leave free of the dialog's width.
constexpr double titleMargins = 40;
constexpr double textMargins = 100;

// The room above each kind of row.
constexpr double titleGap = 25;
constexpr double sentenceGap = 11;
constexpr double firstSeparatorGap = 20;
constexpr double labelGap = 15;
constexpr double valueGap = 10;
constexpr double lastSeparatorGap = 15;

const TextStyle titleStyle{.font = "Second", .size = 40, .color = palette::lightBlue};
const TextStyle plainStyle{.font = "Aria2", .size = 24};
const TextStyle valueStyle{.font = "Second", .size = 39};

// The enum value is the index into the text list, so the order of `Phrase` must match the text:
// `Time` reads index 4.
const QString& phrase(Phrase phrase)
{
    return TextHandler::text("finishedDialog", static_cast<int>(phrase));
}

// The size and the language stand between the opening and the noun. A difficulty of 0 or less is
// left out, and the sentence then ends with the noun.
QString sentenceFor(const APuzzleObject& puzzle)
{
    QString sentence = phrase(Phrase::Opening) + QStringLiteral("%1x%2 ").arg(puzzle.width()).arg(puzzle.height()) +
                       TextHandler::text("languagesFin-" + puzzle.language()) + " " + phrase(Phrase::Noun);
    if (puzzle.difficulty() > 0) {
        sentence +=
            phrase(Phrase::BeforeDifficulty) + QString::number(puzzle.difficulty()) + phrase(Phrase::AfterDifficulty);
    }
    return sentence;
}

// Minutes are not carried into hours: 125 seconds give "02:05", and 3725 give "62:05".
QString clockText(int seconds)
{
    constexpr int perMinute = 60;
    return QString::asprintf("%02d:%02d", seconds / perMinute, seconds % perMinute);
}

QString countText(int count)
{
    return QString::number(count);
}

// The width of this picture is also the width that texts and separators are fitted to.
TexturePtr backgroundTexture()
{
    return AssetsPooler::giveMeTexture("gameFinishedDialog", "language");
}

} // namespace

ResultsDialog::ResultsDialog(DozudazodUruzez& controller)
    : m_controller(controller)
{
    addChild(m_okayButt.gpuSprite());
    m_subscriptions += onAddedToStage([this] { open(); });
    m_subscriptions += m_okayButt.listen("interaction", [this] { close(); });
}

void ResultsDialog::close()
{
    // Clearing the flag first makes a second tap do nothing until the dialog has been opened
    // again.
    if (!std::exchange(m_isOpen, false))
        return;
    m_controller.showListScreenAfterGameOver();
    m_controller.showRatingDialog();
}

void ResultsDialog::open()
{
    const APuzzleObject& puzzle = *m_controller.activePuzzle();
    const SearchTable& board = *m_controller.searchTable();
    const LetterStatistics letters = board.letterStatistics();
    const GameValues game{.seconds = static_cast<int>(m_controller.myTools()->timer()->time()),
                          .mistakes = board.faultsStatistics(),
                          .hints = letters.hinted};

    // The bests are read and shown before this game is recorded; the other way round, a new best
    // would appear as the one to compare with.
    BestValues oldStats(puzzle.width(), puzzle.height(), puzzle.language(), puzzle.difficulty());
    layOut(puzzle, game, oldStats.best());
    oldStats.record(game);
    report(game, score(letters, game.seconds));
    Sounds::playApplause();
    // Set last, so `close` does nothing until the result has been laid out and reported.
    m_isOpen = true;
}

void ResultsDialog::report(const GameValues& game, double score) const
{
    APuzzleObject& puzzle = *m_controller.activePuzzle();
    // An imported puzzle is not reported to the backend, but its score is still kept on the
    // puzzle.
    if (!puzzle.imported()) {
        // Seconds and mistakes are joined by "ü": 125 seconds with 3 mistakes give "125ü3".
        const QString timePlayed = QStringLiteral("%1ü%2").arg(game.seconds).arg(game.mistakes);
        m_controller.backendHandler().writeHiscore(score, puzzle.id(), game.hints > 0, timePlayed);
        m_controller.backendHandler().writePlaystat(puzzle.id(), true);
    }
    puzzle.setMyScore(score);
}

void ResultsDialog::layOut(const APuzzleObject& puzzle, const GameValues& game, const std::optional<GameValues>& best)
{
    // The member pointer picks the same value from this game and from the best one, and both get
    // the same format, as in "02:05 (01:50)". Without an earlier best the brackets are left out.
    const auto addValue = [&](Phrase label, int GameValues::*value, QString (*format)(int)) {
        addText(labelGap, phrase(label), plainStyle, textMargins);
        addText(valueGap, format(game.*value) + (best ? " (" + format(*best.*value) + ")" : QString()), valueStyle,
                textMargins);
    };

    // The same content sprite serves each opening, so the rows of the previous game must go and
    // the height must start again at 0.
    m_content->removeChildren();
    m_contentHeight = 0;
    addText(titleGap, phrase(Phrase::Title), titleStyle, titleMargins);
    addText(sentenceGap, sentenceFor(puzzle), plainStyle, textMargins);
    addSeparator(firstSeparatorGap);
    addValue(Phrase::Time, &GameValues::seconds, clockText);
    addValue(Phrase::Hints, &GameValues::hints, countText);
    addValue(Phrase::Mistakes, &GameValues::mistakes, countText);
    addSeparator(lastSeparatorGap);

    // The button follows the last row, and its lower edge gives the height of the whole dialog.
    // The background needs that height, so it is added after everything else.
    Sprite& button = *m_okayButt.gpuSprite();
    button.setY(m_contentHeight);
    const double height = button.bounds().bottom();
    addBackground(height);
    setY((ScreenMetrics::screenWidthOrig - height) / 2);
}

void ResultsDialog::addText(double gap, const QString& text, TextStyle style, double margins)
{
    style.vAlign = VAlign::Top;
    style.leading = leading;
    // The field starts with ample height so that the text can wrap, and is then cut to the height
    // the text really takes. Without the cut, the next row would start far too low.
    const auto field =
        m_content->add<TextField>(backgroundTexture()->width() - margins, ScreenMetrics::screenWidthOrig, text, style);
    field->setHeight(field->textBounds().bottom());
    // The margins cover both sides, so half of them goes to the left: 100 puts the text at 50.
    field->setPosition(margins / 2, m_contentHeight + gap);
    m_contentHeight = field->bounds().bottom();
}

void ResultsDialog::addSeparator(double gap)
{
    const auto line =
        m_content->add<Quad>(backgroundTexture()->width() - 2 * separatorInset, separatorThickness, separatorColor);
    line->setPosition(separatorInset, m_contentHeight + gap);
    m_contentHeight = line->bounds().bottom();
}

/// Only the middle third of the picture is stretched, so that its corners stay round.
void ResultsDialog::addBackground(double height)
{
    const TexturePtr picture = backgroundTexture();
    const double third = picture->height() / 3;
    // With a picture 90 high and a dialog of 300, the edges are 0, 30, 270 and 300: the outer
    // slices keep their height of 30, and the middle one grows from 30 to 240.
    const std::array edges{0.0, third, height - third, height};
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const QRectF region(0, static_cast<double>(i) * third, picture->width(), third);
        const auto slice = std::make_shared<Image>(Texture::fromRegion(picture, region));
        slice->setY(edges[i]);
        slice->setHeight(edges[i + 1] - edges[i]);
        slice->setAlpha(backgroundOpacity);
        // The rows are already in place, so each slice goes in at the bottom of the stack to lie
        // behind them.
        m_content->addChildAt(slice, 0);
    }
}

} // namespace dozu
