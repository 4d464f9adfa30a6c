/*
 * Checks the two rows of letter boxes: the strip for the solution key and the input box for the
 * active word. Both mirror the board, so letters typed there appear in the boxes and a tapped box
 * selects its square. The tests open a puzzle, switch the boxes on and compare their shapes,
 * letters and positions with the board.
 */
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "support/app/KeyboardDriver.h"
#include "support/app/ShownTexts.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

// A key entry with these coordinates separates words and gets no box.
constexpr QPoint gap{-1, -1};
// Two rows of thirty letters, too long for one line of boxes.
const QStringList longWords{QString(30, 'A'), QString(30, 'B')};

class LetterBoxesTest : public testing::Test {
protected:
    void play(const QStringList& grid, const QList<QPoint>& key = {})
    {
        // A new id for each puzzle, so that one test can open several without mixing them up.
        app.play(app.addPuzzle(sample::puzzleFields(++m_id, grid, {.extraElements = sample::solutionKey(key)})));
    }

    SearchTable& board() { return *app.controller().searchTable(); }
    SolutionKeyBox& strip() { return *app.controller().myToolsP()->solutionKeybox(); }
    std::vector<LetterBoxElement*> boxes() { return app.findAll<LetterBoxElement>(); }

    /// The boxes as text: "(" is a left cap, ")" a right cap, "-" a middle box and "o" a single one.
    QString kinds()
    {
        QString text;
        // The state serves as an index into the string, so the characters must follow the order of
        // the enumerators.
        for (const LetterBoxElement* box : boxes())
            text += "(-)o"[static_cast<int>(box->state())];
        return text;
    }

    void toggleStrip()
    {
        // The strip's last child is the part that opens it by a tap; the wait lets the movement
        // end.
        app.tap(*strip().gpuSprite()->children().back());
        app.advance(750);
    }

    void toggleInputBox()
    {
        app.choose("options");
        app.choose("Toggle Input Box");
    }

    static QPointF centreOf(const LetterBoxElement* box)
    {
        return box->parent()->localToGlobal(box->myRect().center());
    }

    AppDriver app;
    KeyboardDriver keys{app};

private:
    double m_id = 9000;
};

TEST_F(LetterBoxesTest, TheStripSpellsTheKeyAndSelectsItsSquares)
{
    play(sample::smallGrid, {{2, 0}, {1, 0}, {0, 0}, gap, {1, 1}, gap, {0, 2}, {2, 2}});
    toggleStrip();
    EXPECT_TRUE(strip().solutionKeyShown());
    // The gaps split six boxes into groups of three, one and two. The lone middle one is drawn as
    // a right cap, not as a single box.
    EXPECT_EQ(kinds(), "(-))()");
    EXPECT_LT(centreOf(boxes().back()).x(), app.stage().size().width());

    // C and X fill the first two squares and a pencilled T the third. The key runs through them
    // backwards, so the strip reads TXC: wrong and pencilled letters are shown as well.
    board().select({0, 0}, SearchTable::Force::Across);
    keys.type("CX");
    app.choose("2pencil");
    keys.type("T");
    EXPECT_EQ(shownTexts(*strip().gpuSprite()).join(""), "TXC   ");

    app.tap(centreOf(boxes().back()));
    EXPECT_EQ(board().selectedCell(), QPoint(2, 2));
    const Word* word = board().activeWord();
    app.tap(centreOf(boxes().back()));
    EXPECT_EQ(board().activeWord(), word) << "the selected box does not switch the direction";

    play(sample::smallGrid, {{0, 0}, {1, 0}, {2, 0}, {0, 1}});
    EXPECT_EQ(kinds(), "(--)");
    EXPECT_EQ(shownTexts(*strip().gpuSprite()).join(""), "    ");

    // Three squares are too few for a strip, whereas the four above get one.
    play(sample::smallGrid, {{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(strip().gpuSprite()->isVisible());
}

TEST_F(LetterBoxesTest, BothEndsOfALongKeyCanBeReached)
{
    QList<QPoint> key;
    for (int x = 0; x < 30; ++x)
        key += QPoint(x, 1);
    play(longWords, key);
    toggleStrip();
    ASSERT_EQ(boxes().size(), 30);
    const double y = centreOf(boxes().front()).y();

    // A fling to the left uncovers the end of the key, and the one to the right below brings back
    // its start.
    app.fling({1000, y}, {100, y});
    app.advance(2000);
    app.tap(centreOf(boxes().back()));
    EXPECT_EQ(board().selectedCell(), QPoint(29, 1));

    app.fling({100, y}, {1000, y});
    app.advance(2000);
    app.tap(centreOf(boxes().front()));
    EXPECT_EQ(board().selectedCell(), QPoint(0, 1));
}

TEST_F(LetterBoxesTest, TheInputBoxWrapsTheActiveWordInsideThePlayArea)
{
    play(longWords);
    app.turn(Orientation::RotatedLeft);
    toggleInputBox();
    EXPECT_EQ(kinds(), "") << "there is no word yet";

    board().select({0, 0}, SearchTable::Force::Across);
    EXPECT_EQ(kinds(), "") << "the keyboard is closed";
    keys.type("AQ");
    // Thirty letters wrap into lines of 12, 12 and 6 boxes, each with its own caps.
    EXPECT_EQ(kinds(), "(----------)(----------)(----)");
    EXPECT_EQ(shownTexts(*app.controller().myTools()->infobox()->gpuSprite()).join("").trimmed(), "AQ");
    for (const LetterBoxElement* box : boxes())
        EXPECT_LT(box->x() + box->width(), ScreenMetrics::bordersH.right);

    // Index 13 is the second box of the second line; the numbering runs on across lines.
    app.tap(centreOf(boxes().at(13)));
    EXPECT_EQ(board().selectedCell(), QPoint(13, 0));
    // Switches to the down word, which has two letters in this grid.
    app.choose("cross");
    EXPECT_EQ(kinds(), "()");

    // With the keyboard closed, switching the input box off and on again must not bring the boxes
    // back.
    keys.toggle();
    toggleInputBox();
    toggleInputBox();
    EXPECT_EQ(kinds(), "");
}

} // namespace
} // namespace dozu
