#pragma once

#include "games/dozudazodUruzez/backend/protocol/Replies.h"

namespace dozu {

class PuzzleHandler;
class Stores;

/// Takes decoded replies into the stores. A record that a store holds already is reused, and keeps what is the
/// user's own.
class ReplyIntake {
public:
    explicit ReplyIntake(Stores& stores);

    /// Throws `DecodeError` for a language without a store.
    PuzzleHandler& storeOf(const QString& language) const;

    std::shared_ptr<PuzzleProvider> processProvider(ProviderFields fields) const;
    void processProviderUpdate(const reply::ProviderStatistics& statistics) const;

    /// Both throw `DecodeError` for a language without a store, before anything is changed.
    void processPuzzles(const reply::Puzzles& puzzles) const;
    void processPuzzleUpdates(const reply::PuzzleUpdates& updates) const;

private:
    void processPuzzle(reply::PuzzleEntry entry, PuzzleHandler& store) const;
    std::shared_ptr<APrizedrawObject> findOrAddDraw(const PrizedrawFields& fields) const;

    Stores& m_stores;
};

} // namespace dozu
