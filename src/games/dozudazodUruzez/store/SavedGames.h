#pragma once

#include "games/dozudazodUruzez/store/StoreDelegate.h"
#include "games/dozudazodUruzez/store/Table.h"

namespace dozu {

/// Writes, reads and deletes saved games. They are kept by puzzle id alone, whatever the language.
class SavedGames {
public:
    SavedGames(SqlConnection& connection, const Table& table);

    void save(const StoreDelegate::GameInPlay& game);
    void loadPuzzleStatus(const std::shared_ptr<APuzzleObject>& puzzle);
    void reset(APuzzleObject& puzzle);

private:
    void insertPuzzleState(double puzzleId, std::shared_ptr<const PuzzleState> state);

    SqlConnection& m_connection;
    const Table& m_table;
    Subscriptions m_reads;
};

} // namespace dozu
