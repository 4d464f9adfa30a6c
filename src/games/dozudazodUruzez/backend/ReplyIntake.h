#pragma once

#include "games/dozudazodUruzez/backend/protocol/Replies.h"

#include <span>

namespace dozu {

class DownloadWatermarks;
class PuzzleHandler;
class Stores;

/// Takes decoded replies into the stores. A record that a store holds already is reused, and keeps what is the
/// user's own.
class ReplyIntake {
public:
    explicit ReplyIntake(Stores& stores);

    Stores& stores() const { return m_stores; }

    /// Throws `DecodeError` for a language without a store.
    PuzzleHandler& storeOf(const QString& language) const;

    std::shared_ptr<PuzzleProvider> processProvider(ProviderFields fields) const;
    void processProviderUpdate(const reply::ProviderStatistics& statistics) const;

    /// Takes some entries of a reply into a store of its language. The puzzles' rows are written through
    /// `watermarks`, which moves the language's watermark once they are stored.
    void processPuzzles(PuzzleHandler& store, std::span<const reply::PuzzleEntry> entries,
                        DownloadWatermarks& watermarks) const;
    /// Throws `DecodeError` for a language without a store, before anything is changed.
    void processPuzzleUpdates(const reply::PuzzleUpdates& updates) const;

private:
    void processPuzzle(reply::PuzzleEntry entry, PuzzleHandler& store, DownloadWatermarks& watermarks) const;
    std::shared_ptr<APrizedrawObject> findOrAddDraw(const PrizedrawFields& fields) const;

    Stores& m_stores;
};

} // namespace dozu
