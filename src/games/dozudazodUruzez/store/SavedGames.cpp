#include "games/dozudazodUruzez/store/SavedGames.h"

#include "games/dozudazodUruzez/store/StoredForm.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"
#include "platform/events/Lifetime.h"
#include "platform/time/Clock.h"

#include <QDebug>

namespace dozu {
namespace {

/// A saved game as the database worker read it; no state and no failure when the puzzle has none.
struct ReadGame {
    std::shared_ptr<const PuzzleState> state;
    std::optional<QString> failure;
};

/// Off the UI thread: the largest grid's saved game takes a tenth of a second to decode.
ReadGame readGame(const SqlResult& result)
{
    try {
        if (result.rows.empty())
            return {};
        const QByteArray& data = stored::blobOf(result.rows.front().back());
        return {.state = std::make_shared<PuzzleState>(PuzzleState::decode(data)), .failure = std::nullopt};
    } catch (const DecodeError& error) {
        return {.state = nullptr, .failure = QString::fromUtf8(error.what())};
    }
}

void takeSavedGame(APuzzleObject& puzzle, const SqlResult& result)
{
    const auto* game = std::any_cast<ReadGame>(&result.read);
    const std::optional<QString> failure = result.error ? result.error : game->failure;
    if (failure) {
        qWarning() << "The saved game of puzzle" << numberText(puzzle.id())
                   << "cannot be read:" << qUtf8Printable(*failure);
        // A puzzle that was never played has no game to protect.
        puzzle.setSavedStateUnreadable(puzzle.lastPlayDate() > 0);
        return;
    }
    if (game->state)
        puzzle.setSavedState(game->state);
    puzzle.setSavedStateUnreadable(false);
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
    // The largest grid's last saved game takes milliseconds to free.
    retire(std::const_pointer_cast<PuzzleState>(puzzle.savedState()));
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
    SqlStatement reading = m_table.selectRow(puzzle->id());
    reading.readRows = readGame;
    m_reads += m_connection.execute(std::move(reading), onAnswer);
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
