/*
 * Checks how a Cursor picks a square and a word and how it walks on after typing or back after
 * erasing. The walks are tables: check() builds a fresh grid for each entry, fills in some right
 * letters, selects the start, calls advance() or retreat() through a member pointer and compares
 * the place as text. The direction lives outside the cursor, in a flag that the fixture owns and
 * that outlasts a single cursor.
 */
#include "games/dozudazodUruzez/board/rules/Cursor.h"

#include "support/stores/SamplePuzzles.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

// Across: 1 ABC, 5 EFGHI, 7 KL, 8 MN, 9 OP. Down: 1 AEJM, 2 BF, 3 CGK, 4 DI, 6 HLO.
const QStringList rows{"ABC.D", //
                       "EFGHI", //
                       "J.KL.", //
                       "MN.OP"};

class CursorTest : public testing::Test {
protected:
    /// Such as "2,1 3d", or "none".
    static QString describe(const Cursor& cursor)
    {
        if (!cursor.square())
            return "none";
        return QString("%1,%2 %3").arg(cursor.square()->x()).arg(cursor.square()->y()).arg(nameOf(cursor.word()));
    }

    // The number alone is ambiguous, since 1 names both an across and a down word in this grid.
    static QString nameOf(const Word* word) { return QString::number(word->no()) + (word->across() ? "a" : "d"); }

    struct Walk {
        const char* what;
        QPoint from;
        bool across;
        Cursor::WalkRules rules;
        /// The letters that are filled in correctly.
        QString correct;
        const char* expected;
    };

    // The two walks share a signature, so one loop serves both. A walk's return value must tell
    // exactly whether the square or the word changed.
    void check(const std::vector<Walk>& walks, bool (Cursor::*walkOn)(Cursor::WalkRules),
               const QString& xml = sample::puzzleXml(rows))
    {
        for (const Walk& walk : walks) {
            Grid grid(decodeXML(xml));
            for (TableCell& cell : grid.cells()) {
                // No letter occurs twice in the default grid, so each letter of a walk's list
                // stands for one square: "FG" fills (1,1) and (2,1).
                if (!cell.isBlack() && walk.correct.contains(*cell.solutionCharacter()))
                    cell.setCharacter(*cell.solutionCharacter());
            }
            Cursor cursor(grid, m_lastAcross);
            // The direction is given outright, so what an earlier walk left in m_lastAcross
            // doesn't decide the start.
            cursor.select(walk.from, walk.across);
            const QString before = describe(cursor);
            const bool changed = (cursor.*walkOn)(walk.rules);
            EXPECT_EQ(describe(cursor).toStdString(), walk.expected) << walk.what;
            EXPECT_EQ(changed, describe(cursor) != before) << walk.what;
        }
    }

    static constexpr Cursor::WalkRules plain{};
    static constexpr Cursor::WalkRules skip{.skipFilled = true};
    static constexpr Cursor::WalkRules jump{.autoJump = true};
    static constexpr Cursor::WalkRules both{.skipFilled = true, .autoJump = true};

    // Handed to cursors by reference: a selection writes the direction here, and the next cursor
    // starts with it.
    bool m_lastAcross = true;
};

TEST_F(CursorTest, TheDirectionTogglesInPlaceAndOtherwiseCarriesOver)
{
    const Grid grid(decodeXML(sample::puzzleXml(rows)));
    Cursor cursor(grid, m_lastAcross);
    const auto select = [&](QPoint square, std::optional<bool> across = {}) {
        cursor.select(square, across);
        return describe(cursor).toStdString();
    };

    EXPECT_EQ(select({2, 1}), "2,1 5a");
    // The same square without a direction turns the cursor; the down word then carries over to
    // (0,0).
    EXPECT_EQ(select({2, 1}), "2,1 3d");
    EXPECT_EQ(select({0, 0}), "0,0 1d");
    // A direction that is asked for outright doesn't toggle, even on the selected square.
    EXPECT_EQ(select({0, 0}, false), "0,0 1d");
    EXPECT_EQ(select({3, 0}), "0,0 1d") << "a black square";
    EXPECT_EQ(select({-1, -1}), "0,0 1d") << "a gap of the solution key";
    // N has a black square above it and the grid's edge below, so the across word is taken against
    // the request.
    EXPECT_EQ(select({1, 3}, false), "1,3 8a") << "no down word there";
    EXPECT_EQ(select({1, 3}), "1,3 8a");
    EXPECT_EQ(select({4, 0}), "4,0 4d");

    Cursor ofNextPuzzle(grid, m_lastAcross);
    // A new cursor on (0,0) would go across by the flag's first value; it goes down because the
    // last selection above did.
    ofNextPuzzle.select({0, 0});
    EXPECT_FALSE(ofNextPuzzle.word()->across());
}

TEST_F(CursorTest, NamesTheCrossingWords)
{
    const Grid grid(decodeXML(sample::puzzleXml(rows)));
    Cursor cursor(grid, m_lastAcross);
    cursor.select({0, 1}, false);

    QStringList crossings;
    for (const Word* word : cursor.crossingWords())
        crossings += nameOf(word);
    EXPECT_EQ(nameOf(cursor.crossingWord()), "5a");
    // 5a runs through the cursor's own square and is told by crossingWord(), so it isn't in this
    // list, while the cursor's word 1d is. J has no across word and adds nothing.
    EXPECT_EQ(crossings, QStringList({"1a", "1d", "8a"}));
}

TEST_F(CursorTest, Advances)
{
    check({{"along the word", {0, 0}, true, plain, "B", "1,0 1a"},
           {"stays at the word's end", {2, 0}, true, plain, "", "2,0 1a"},
           {"stays at the grid's edge", {0, 3}, false, plain, "", "0,3 1d"},
           {"over correct squares", {0, 1}, true, skip, "FG", "3,1 5a"},
           {"stays before a correct rest", {2, 1}, true, skip, "HI", "2,1 5a"},
           {"past a square without an across word", {2, 0}, true, jump, "", "0,1 5a"},
           {"past a correct across word", {4, 1}, true, both, "KLM", "1,3 8a"},
           {"off the last across word", {4, 3}, true, jump, "", "none"},
           {"to the next down word by number", {0, 3}, false, jump, "B", "1,0 2d"},
           {"to a down word of a later row", {4, 1}, false, jump, "", "3,1 6d"},
           {"past a correct down word and into the next", {0, 3}, false, both, "BFC", "2,1 3d"},
           {"off the last open down word", {2, 2}, false, both, "DIHLO", "none"}},
          &Cursor::advance);
}

TEST_F(CursorTest, Retreats)
{
    // A jump back lands on the last square of the previous word, where advancing lands on the
    // first. With both rules, K at (2,2) finds EFGHI and C correct and stops at B. Unlike
    // advancing, retreating keeps a selection at the very beginning; if no open square is left on
    // the way, it rests on the square where it landed.
    check({{"along the word", {2, 2}, false, plain, "G", "2,1 3d"},
           {"stays at the word's start", {0, 1}, true, plain, "", "0,1 5a"},
           {"over correct squares", {3, 1}, true, skip, "FG", "0,1 5a"},
           {"to the end of the previous across word", {0, 1}, true, jump, "C", "2,0 1a"},
           {"to the end of the previous down word", {3, 1}, false, jump, "", "4,1 4d"},
           {"stays in the first word", {0, 0}, false, jump, "", "0,0 1d"},
           {"through a correct word", {2, 2}, true, both, "EFGHIC", "1,0 1a"},
           {"stays where it landed when all is correct", {0, 1}, true, both, "ABC", "2,0 1a"}},
          &Cursor::retreat);
}

TEST_F(CursorTest, RetreatsThroughInvertedWordsTheOtherWay)
{
    // Clues with "inv" in their brackets mark 5 across and 3 down as inverted. Retreating in them
    // runs from the first square to the last, so a jump enters 5a at (0,1) and leaves it from
    // (4,1). The previous word 1a is a plain one and is entered at its end, (2,0).
    check({{"to the right", {1, 1}, true, plain, "", "2,1 5a"},
           {"downwards", {2, 0}, false, plain, "", "2,1 3d"},
           {"stays at the last square", {4, 1}, true, plain, "", "4,1 5a"},
           {"from its last square to the previous word", {4, 1}, true, jump, "", "2,0 1a"},
           {"enters it at its first square", {2, 2}, true, jump, "", "0,1 5a"}},
          &Cursor::retreat,
          sample::puzzleXml(rows)
              .replace("Clue 5 across", "Pots (inv.)")
              .replace("Clue 3 down", "Dog (pet, inv, short)"));
}

} // namespace
} // namespace dozu
