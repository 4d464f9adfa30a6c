#pragma once

#include "games/dozudazodUruzez/model/AOptionsObject.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/store/RecordTable.h"

namespace dozu {

/// The six tables of the database.
struct Schema {
    template <typename Record>
    using Lookup = std::function<std::shared_ptr<Record>(double id)>;

    /// The lookups find the records that a puzzle's row names by id.
    Schema(Lookup<PuzzleProvider> findProvider, Lookup<APrizedrawObject> findPrizedraw);

    /// Queues the creation of what is missing; existing tables stay as they are. Tells why the tables could not all be
    /// made, if so.
    Subscription createTables(SqlConnection& connection, std::function<void(const QString& reason)> onRefused) const;

    RecordTable<PuzzleFields> puzzles;
    RecordTable<ProviderFields> providers;
    Table gamestate;
    Table authorPicture;
    RecordTable<OptionsFields> options;
    RecordTable<PrizedrawFields> prizedraws;
};

} // namespace dozu
