#pragma once

#include "games/dozudazodUruzez/backend/DownloadQueue.h"
#include "platform/events/Subscription.h"

#include <map>
#include <memory>

namespace dozu {

class APuzzleObject;
class PuzzleHandler;
class Stores;

/// A catalogue's span of publication dates, both ends included.
struct PublicationWindow {
    double from = 0;
    double to = 0;
};

/// Moves each language's download watermark past the puzzles that downloads bring, but only once they are all
/// stored: when every row written for the language is in the file and none of its puzzles is queued any more.
/// A download that is cut off, or whose rows do not reach the file, is thus asked for again by the next start.
/// Only a catalogue that reaches back to the watermark lets it move, and no further than its window: any other
/// leaves a gap before it that nobody has looked at.
class DownloadWatermarks {
public:
    DownloadWatermarks(Stores& stores, const DownloadQueue& queue);

    /// Writes the puzzle's row.
    void insertPuzzle(PuzzleHandler& store, const std::shared_ptr<APuzzleObject>& puzzle);
    /// For the window of a catalogue that arrived, once its new puzzles are queued.
    void noteCatalogue(const PuzzleHandler& store, const PublicationWindow& window);
    /// For a puzzle that a catalogue names and the store holds already.
    void noteStored(const PuzzleHandler& store, const APuzzleObject& puzzle);
    /// For puzzles that a reply brought and that cannot be played: asking for them again would bring the same.
    void noteRefused(const QString& language, double until);

    /// To be called whenever the queue has shrunk.
    void moveWhereDone();

private:
    struct Reach {
        /// Just past the newest puzzle written, noted or refused.
        double newest = 0;
        /// Just past the end of the newest window that reached back to the watermark; it is never passed.
        double coveredUntil = 0;
        int writesPending = 0;
        /// Set for the rest of the run once a row did not reach the file.
        bool hasLostRow = false;
    };

    Reach& reachPast(const QString& language, double time);
    void written(const QString& language, bool isStored);
    void moveIfDone(const QString& language, const Reach& reach);

    Stores& m_stores;
    const DownloadQueue& m_queue;
    std::map<QString, Reach> m_reaches;
    Subscriptions m_writes;
};

} // namespace dozu
