/*
 * Checks the saved state of a game: how createNew() derives it from a board, the exact bytes
 * encode() writes, and what decode() gives back or refuses. The squares are one flat list in row
 * order, and the width alone says where a row ends, so lookups and decoding both depend on it.
 */
#include "games/dozudazodUruzez/model/PuzzleState.h"

#include "platform/codec/Amf3.h"
#include "platform/codec/DecodeError.h"
#include "support/stores/SamplePuzzles.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(PuzzleState, IsFinishedOnlyWhenEveryWhiteSquareIsSolved)
{
    struct Case {
        int solved, white, percent;
    };
    // Percentages are rounded, but stay at 99 until the last square is solved: 1 of 8 is 12.5 and
    // gives 13, while 224 of 225 is 99.6 and gives 99. A board without white squares gives 0 and
    // must not divide by zero.
    for (const auto [solved, white, percent] :
         {Case{4, 186, 2}, {1, 8, 13}, {199, 200, 99}, {224, 225, 99}, {225, 225, 100}, {0, 0, 0}}) {
        // Starts with a block that is marked as solved, which must not be counted.
        BoardSnapshot board{.width = 1, .squares = {{.isBlock = true, .isSolved = true}}};
        for (int square = 0; square < white; ++square)
            board.squares.push_back({.isSolved = square < solved});
        EXPECT_EQ(PuzzleState::createNew(board).finishedPercent, percent) << solved << " of " << white;
    }
}

TEST(PuzzleState, HasTheStoredFormWorkedOutByHand)
{
    const PuzzleState state{.grid = {{.character = "A", .tempcharacter = " ", .userSolved = true, .number = 1}},
                            .width = 1,
                            .finishedPercent = 12.5};
    // The literals are split where a name starts with a hex digit, since "\x1F" followed directly
    // by "f" would be read as one longer escape. Zero bytes come from fromHex, because a
    // QByteArray made from a plain literal ends at the first zero.
    const QByteArray expected = QByteArray("\x0A\x33\x11PuzzleSt\x1F"
                                           "finishedPercent\x09grid\x0Bwidth") +
                                QByteArray::fromHex("05 4029000000000000  10 03 00 17") + "TableCellSt" +
                                QByteArray::fromHex("0A 73 08") +
                                "\x13"
                                "character\x0B"
                                "error\x19isAutoSolved\x0Dnumber\x25solutioncharachter"
                                "\x1Btempcharacter\x15userSolved" +
                                QByteArray::fromHex("060341 02 02 0401 01 060320 03  0401");
    // Compared as spaced hex, so that a mismatch can be read in the output.
    EXPECT_EQ(state.encode().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

TEST(PuzzleState, ReadsBackRowByRowAndNeverOutsideItsGrid)
{
    // Two of the five white squares hold the right letter, which gives 40 percent; the X over D is
    // an error.
    BoardSnapshot board = sample::board({"AÑC", "D.F"}, {"AÑ ", "X. "});
    // Index 5 is row 1, column 2, as 1 * 3 + 2. Its pencilled letter does not raise the
    // percentage.
    board.squares[5].state = {.character = " ", .tempcharacter = "F", .isAutoSolved = true};
    const PuzzleState state = PuzzleState::decode(PuzzleState::createNew(board).encode());

    EXPECT_EQ(state.finishedPercent, 40);
    EXPECT_EQ(state.getElement(0, 1)->character, "Ñ");
    EXPECT_TRUE(state.getElement(0, 1)->userSolved);
    EXPECT_TRUE(state.getElement(1, 0)->error);
    EXPECT_EQ(state.getElement(1, 0)->solutioncharachter, "D");
    EXPECT_TRUE(state.getElement(1, 1)->solutioncharachter.isNull());
    EXPECT_EQ(state.getElement(1, 2)->tempcharacter, "F");
    EXPECT_TRUE(state.getElement(1, 2)->isAutoSolved);
    // getElement() takes the row first, hence y before x. Column 3 of row 0 would be index 3 in
    // the flat list, a real square of the next row, so each coordinate needs its own check.
    for (const QPoint outside : {QPoint(3, 0), QPoint(0, 2), QPoint(-1, 1), QPoint(0, -1)})
        EXPECT_EQ(state.getElement(outside.y(), outside.x()), nullptr);
}

TEST(PuzzleState, RefusesAnythingButARectangularGame)
{
    const auto squares = [](int count, int width) {
        return PuzzleState{std::vector<TableCellState>(count), width}.encode();
    };
    // In turn: five squares do not fill rows of two, widths of zero and below, no squares, too
    // large a grid, a cut stream, another class name and no bytes.
    for (const QByteArray& bytes : {squares(5, 2), squares(4, 0), squares(4, -2), squares(0, 3), squares(256, 256),
                                    squares(4, 2).chopped(3), amf3::encode(amf3::Object{"Other", {}}), QByteArray()})
        EXPECT_THROW(PuzzleState::decode(bytes), DecodeError);
}

} // namespace
} // namespace dozu
