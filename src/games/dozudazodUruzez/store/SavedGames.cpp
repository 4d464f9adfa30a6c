#include "games/dozudazodUruzez/store/SavedGames.h"

#include "games/dozudazodUruzez/store/StoredForm.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"
#include "platform/time/Clock.h"

#include <QDebug>

namespace dozu {
namespace {

void takeSavedGame(APuzzleObject& puzzle, const SqlResult& result)
{
    try {
        if (result.error)
            throw DecodeError(*result.error);
        if (!result.rows.empty()) {
            const QByteArray& data = stored::blobOf(result.rows.front().back());
            puzzle.setSavedState(std::make_shared<PuzzleState>(PuzzleState::decode(data)));
        }
        puzzle.setSavedStateUnreadable(false);
    } catch (const DecodeError& error) {
        qWarning() << "The saved game of puzzle" << numberText(puzzle.id()) << "cannot be read:" << error.what();
        // A puzzle that was never played has no game to protect.
        puzzle.setSavedStateUnreadable(puzzle.lastPlayDate() > 0);
    }
}

} // namespace

SavedGames::SavedGames(SqlConnection& connection, const Table& table)
    : m_connection(connection)
    , m_table(table)
{
}

void SavedGames::save(const StoreDelegate::GameInPlay& game)
{
    APuzzleObject& puzzle = *game.puzzle;
    if (puzzle.isSavedStateUnreadable() || game.board.squares.empty())
        return;

    // These writes are queued in one turn, so the game and its progress reach the file together.
    const auto state = std::make_shared<PuzzleState>(PuzzleState::createNew(game.board));
    puzzle.setSavedState(state);
    puzzle.setTime(game.playedSeconds);
    puzzle.setFinishedPercent(state->finishedPercent);
    puzzle.setLastPlayDate(Clock::now());
    insertPuzzleState(puzzle.id(), state);
}

void SavedGames::insertPuzzleState(double puzzleId, std::shared_ptr<const PuzzleState> state)
{
    SqlStatement writing = m_table.write({stored::write(puzzleId), QByteArray()});
    // A saved game never changes once made, so it is encoded as the statement runs, off the UI thread: that takes a
    // tenth of a second for the largest grid.
    writing.parameters.back().makeValue = [state = std::move(state)] { return state->encode(); };
    m_connection.execute(std::move(writing));
}

void SavedGames::loadPuzzleStatus(const std::shared_ptr<APuzzleObject>& puzzle)
{
    const auto onAnswer = [puzzle, lastPlayWhenAsked = puzzle->lastPlayDate()](const SqlResult& result) {
        // A game in memory is never older than the stored one, and a reset since the request is newer than both.
        if (!puzzle->savedState() && puzzle->lastPlayDate() == lastPlayWhenAsked)
            takeSavedGame(*puzzle, result);
        puzzle->dispatchEvent(RecordEvent::savedStateReload);
    };
    m_reads += m_connection.execute(m_table.selectRow(puzzle->id()), onAnswer);
}

void SavedGames::reset(APuzzleObject& puzzle)
{
    m_connection.execute(m_table.remove(puzzle.id()));
    puzzle.setSavedState(nullptr);
    puzzle.setSavedStateUnreadable(false);
    puzzle.setTime(0);
    puzzle.setFinishedPercent(0);
    puzzle.setLastPlayDate(0);
}

} // namespace dozu
