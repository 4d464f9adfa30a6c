/*
 * Feeds small XML documents to the three decoders and checks what they read, drop or refuse.
 * decodeXML accepts a puzzle without words, decodePlayable asks for at least one, and
 * decodeIncoming also refuses a document type declaration. The helpers document() and word() build
 * the input from attribute strings, so a test can break one part and leave the rest valid.
 */
#include "games/dozudazodUruzez/model/PuzzleDocument.h"

#include "platform/codec/DecodeError.h"
#include "support/stores/SamplePuzzles.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

// The size is passed as raw attributes, so that a test can omit or garble it.
QString document(const QString& children, const QString& size = R"(width="3" height="4")")
{
    return "<dozudazodUruzez " + size + '>' + children + "</dozudazodUruzez>";
}

// Wraps a single word in a list of its own. The three texts are inserted in one pass, so a percent
// sign in an argument is not taken for a placeholder.
QString word(const QString& list, const QString& place, const QString& answer = "ABC")
{
    return QString(R"(<%1><word %2 no="1" info="">%3</word></%1>)").arg(list, place, answer);
}

// Fits the default grid of 3 by 4 in either direction.
const QString topLeft = R"(x="0" y="0" length="3")";

TEST(PuzzleDocument, ReadsWordsWhateverTheOrderOfTheLists)
{
    // The down list comes first on purpose. In the clues %u20AC and %25 are decoded, while a plus
    // sign stays a plus sign.
    const PuzzleDocument puzzle = decodeXML(document(R"(
        <down><word x="2" y="1" no="7.9" info="a+b %u20AC" length="3">A"Ñ</word></down>
        <id>-5</id>
        <across><word x="0" y="3" no="9" info="50%25 off" length="3">A"B</word></across>)"));

    EXPECT_EQ(QSize(puzzle.puzzleWidth, puzzle.puzzleHeight), QSize(3, 4));
    const Word& across = *puzzle.wordsAcross.at(0);
    EXPECT_EQ(across.info(), "50% off");
    EXPECT_EQ(across.text(), "A#B");
    // Both words end on the same square: across at 0 + 2 in row 3, down at 1 + 2 in column 2.
    EXPECT_EQ(across.square(2), QPoint(2, 3));
    const Word& down = *puzzle.wordsDown.at(0);
    EXPECT_EQ(down.info(), "a+b €");
    EXPECT_EQ(down.text(), "A\"Ñ");
    // The fraction is cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(down.no(), 7);
    EXPECT_EQ(down.square(2), QPoint(2, 3));
    // The pairs keep the clue as it was written, still encoded, and the across word leads although
    // its list came second.
    EXPECT_EQ(puzzle.cluePairs.at(0).info, "50%25 off");
    EXPECT_EQ(puzzle.cluePairs.size(), 2u);
}

TEST(PuzzleDocument, TheLastWordDecidesWhetherTheSolutionIsIncluded)
{
    const auto isIncluded = [](const QString& words) { return decodeXML(document(words)).solutionIncluded; };
    // The down word is last and consists of a lone "#", with the white space around it ignored, so
    // the solution counts as missing. With no words at all it counts as included.
    EXPECT_FALSE(isIncluded(word("across", topLeft) + word("down", topLeft, "\n  #\n")));
    EXPECT_TRUE(isIncluded(word("across", topLeft, "#") + word("down", topLeft)));
    EXPECT_TRUE(isIncluded(""));
}

TEST(PuzzleDocument, KeepsOnlyKeysAndCirclesOnWhiteSquares)
{
    // The grid has white squares at (0, 0), (1, 0) and (0, 1) and a block at (1, 1). Keys on the
    // block, at a fraction or outside the grid are dropped. The pair (-1, -1) is kept as a default
    // entry, and show="no" still reads as true.
    const PuzzleDocument puzzle = decodeXML(sample::puzzleXml({"AB", "C."}, {.extraElements = R"(
        <solutionsKeys>
            <solutionsKeyCoord x="1" y="0"/> <solutionsKeyCoord x="-1" y="-1" show="false"/>
            <solutionsKeyCoord x="1" y="1"/> <solutionsKeyCoord x="0.5" y="0"/> <solutionsKeyCoord x="9" y="1e99"/>
            <solutionsKeyCoord x="0" y="1" show="false"/> <solutionsKeyCoord x="1" y="0" show="no"/>
        </solutionsKeys>
        <nytcircles><nytcircle x="0" y="1"/><nytcircle x="1" y="1"/><nytcircle x="0.5" y="0"/></nytcircles>)"}));

    EXPECT_EQ(puzzle.solutionKeys, (std::vector<SolutionKeyEntry>{{1, 0, true}, {}, {0, 1, false}, {1, 0, true}}));
    // The square (1, 0) is in the list twice, at 0 and 3, and the later index is returned.
    EXPECT_EQ(puzzle.checkSolutionKeyCoord(1, 0), 3);
    EXPECT_EQ(puzzle.checkSolutionKeyCoord(0, 1), 2);
    EXPECT_EQ(puzzle.checkSolutionKeyCoord(0, 0), -1);
    // The default entry is in the list, yet looking up its coordinates finds nothing.
    EXPECT_EQ(puzzle.checkSolutionKeyCoord(-1, -1), -1);
    EXPECT_TRUE(puzzle.checknytcirclesCoord(0, 1));
    EXPECT_EQ(puzzle.circles.size(), 1);
}

TEST(PuzzleDocument, RefusesWhatNoBoardCouldShow)
{
    // 255 is the largest width accepted; 256 is among the refused cases below.
    EXPECT_NO_THROW(decodeXML(document("", R"(width="255" height="1")")));
    // A word may not leave the grid: three squares from column 1 would need column 3, and three
    // from row 2 would need row 4. The length 4294967295 added to 2 would wrap to 1 in 32 bits and
    // seem to fit. The last case renames both root tags, so the XML stays well formed.
    for (const QString& xml :
         {QString("<dozudazodUruzez"), document("", ""), document("", R"(width="256" height="3")"),
          document("", R"(width="3" height="-1")"), document("", R"(width="nan" height="3")"),
          document(word("across", R"(x="1" y="0" length="3")")), document(word("down", R"(x="0" y="2" length="3")")),
          document(word("down", R"(x="0" y="-1" length="3")")), document(word("down", R"(x="0" y="1")")),
          document(word("across", R"(x="2" y="0" length="4294967295")")),
          document(word("across", topLeft)).replace("dozudazodUruzez", "crossword")})
        EXPECT_THROW(decodeXML(xml), DecodeError) << xml.toStdString();
}

/// A row that an earlier version stored with one still opens.
TEST(PuzzleDocument, ADocumentTypeIsRefusedOnlyWhereAPuzzleComesIn)
{
    const QString declaring = R"(<!DOCTYPE dozudazodUruzez [<!ENTITY e "lol">]>)" + document(word("across", topLeft));
    EXPECT_EQ(decodePlayable(declaring).wordsAcross.size(), 1U);
    EXPECT_THROW(decodeIncoming(declaring), DecodeError);
    EXPECT_EQ(decodeIncoming(document(word("across", topLeft))).wordsAcross.size(), 1U);
    // An incoming puzzle needs a word as well, even without a declaration.
    EXPECT_THROW(decodeIncoming(document("<across/>")), DecodeError);
}

TEST(PuzzleDocument, AGameIsBuiltOnlyFromAPuzzleWithAWordToPlay)
{
    // One word in either direction is enough, but a word nested in another element does not count.
    const std::pair<QString, bool> cases[] = {
        {word("across", topLeft), true},
        {word("down", topLeft), true},
        {"<across/><down/>", false},
        {"<nytcircles>" + word("across", topLeft) + "</nytcircles>", false},
    };
    for (const auto& [children, isPlayable] : cases) {
        // The plain decoder takes all four documents, so a refusal below comes from the demand for
        // a word.
        EXPECT_NO_THROW(decodeXML(document(children)));
        if (isPlayable)
            EXPECT_NO_THROW(decodePlayable(document(children))) << children.toStdString();
        else
            EXPECT_THROW(decodePlayable(document(children)), DecodeError) << children.toStdString();
    }
}

} // namespace
} // namespace dozu
