/*
 * Builds a saved game from a board, and turns it into AMF 3 bytes and back. The stored form is one
 * aliased object with the percentage, the squares and the width; the height is not stored, as it
 * follows from the number of squares. Decoding checks the aliases and the shape before it returns,
 * so lookups by row and column can rely on full rows.
 */
#include "games/dozudazodUruzez/model/PuzzleState.h"

#include "games/dozudazodUruzez/model/Numbers.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/DecodeError.h"

namespace dozu {
namespace {

const QString stateAlias = "PuzzleSt";
const QString cellAlias = "TableCellSt";

// Rounding alone could show an unfinished game as done, so anything short of all squares stops at
// 99: 199 of 200 gives 99.5, which rounds to 100 and is cut to 99. A board without white squares
// counts as 0, which also avoids the division by zero.
double percentSolved(int solved, int white)
{
    constexpr double finished = PuzzleState::finished;
    if (white == 0)
        return 0;
    return solved == white ? finished : std::min(roundHalfUp(finished * solved / white), finished - 1);
}

// A null text becomes an AMF null, so that "none" stays distinct from an empty text when the game
// is read back.
amf3::Value encodeLetter(const QString& letter)
{
    return letter.isNull() ? amf3::Value(nullptr) : amf3::Value(letter);
}

amf3::Value encodeCell(const TableCellState& cell)
{
    // The members are moved in one at a time, as a list in braces would be copied, and a grid has up to 65,025 squares.
    // Their names are literals, which cost no allocation and outlive the exit, during which the last saved game may
    // still be encoded off the UI thread.
    amf3::Object object{cellAlias, {}};
    object.members.reserve(7);
    object.members.push_back({QStringLiteral("character"), encodeLetter(cell.character)});
    object.members.push_back({QStringLiteral("error"), cell.error});
    object.members.push_back({QStringLiteral("isAutoSolved"), cell.isAutoSolved});
    object.members.push_back({QStringLiteral("number"), cell.number});
    object.members.push_back({QStringLiteral("solutioncharachter"), encodeLetter(cell.solutioncharachter)});
    object.members.push_back({QStringLiteral("tempcharacter"), encodeLetter(cell.tempcharacter)});
    object.members.push_back({QStringLiteral("userSolved"), cell.userSolved});
    return object;
}

// The result refers into `value`, which must outlive it.
const amf3::Object& objectOf(const amf3::Value& value, const QString& alias)
{
    const auto& object = value.as<amf3::Object>();
    if (object.alias != alias)
        throw DecodeError("A saved game holds an object that is no " + alias);
    return object;
}

// A missing member and a null one both give `otherwise`, so a letter stored as null comes back as
// a null text.
template <typename T>
T memberOf(const amf3::Object& object, const QString& name, T otherwise = {})
{
    const amf3::Value* member = object.find(name);
    return member && !member->isNull() ? member->as<T>() : otherwise;
}

TableCellState decodeCell(const amf3::Value& value)
{
    const amf3::Object& cell = objectOf(value, cellAlias);
    return {.character = memberOf<QString>(cell, "character"),
            .tempcharacter = memberOf<QString>(cell, "tempcharacter"),
            .isAutoSolved = memberOf<bool>(cell, "isAutoSolved"),
            .userSolved = memberOf<bool>(cell, "userSolved"),
            .error = memberOf<bool>(cell, "error"),
            .solutioncharachter = memberOf<QString>(cell, "solutioncharachter"),
            .number = memberOf(cell, "number", unset)};
}

} // namespace

PuzzleState PuzzleState::createNew(const BoardSnapshot& board)
{
    PuzzleState state;
    state.width = board.width;
    int white = 0;
    int solved = 0;
    // Block squares go into the grid too, as positions are worked out from full rows, but they
    // count neither as white nor as solved.
    for (const BoardSnapshot::Square& square : board.squares) {
        state.grid.push_back(square.state);
        white += !square.isBlock;
        solved += !square.isBlock && square.isSolved;
    }
    state.finishedPercent = percentSolved(solved, white);
    return state;
}

const TableCellState* PuzzleState::getElement(int row, int column) const
{
    // The column needs its own check: a column equal to the width would otherwise land on the
    // first square of the next row.
    if (row < 0 || row >= height() || column < 0 || column >= width)
        return nullptr;
    return &grid[row * width + column];
}

QByteArray PuzzleState::encode() const
{
    amf3::Vector cells{cellAlias, {}};
    cells.elements.reserve(grid.size());
    std::ranges::transform(grid, std::back_inserter(cells.elements), encodeCell);
    amf3::Object state{stateAlias, {}};
    state.members.push_back({"finishedPercent", finishedPercent});
    state.members.push_back({"grid", std::move(cells)});
    // Stored as a double because `decode` reads it as one.
    state.members.push_back({"width", static_cast<double>(width)});
    return amf3::encode(state);
}

PuzzleState PuzzleState::decode(const QByteArray& bytes)
{
    const amf3::Value value = amf3::decode(bytes);
    const amf3::Object& object = objectOf(value, stateAlias);

    PuzzleState state;
    state.finishedPercent = memberOf<double>(object, "finishedPercent");
    // The upper bound is one more than the largest side, so that an oversized width still fails
    // the check below instead of passing as 255.
    state.width = clampedInteger(memberOf<double>(object, "width"), 0, PuzzleDocument::largestSide + 1);
    std::ranges::transform(memberOf<amf3::Vector>(object, "grid").elements, std::back_inserter(state.grid), decodeCell);
    // The height is 0 when the width is 0, so the first test also keeps the remainder from
    // dividing by zero. Seven squares at width 3 give height 2 but leave one over, and are
    // refused.
    if (state.height() < 1 || std::max(state.width, state.height()) > PuzzleDocument::largestSide ||
        state.grid.size() % state.width != 0)
        throw DecodeError("The squares of a saved game do not form a grid");
    return state;
}

} // namespace dozu
