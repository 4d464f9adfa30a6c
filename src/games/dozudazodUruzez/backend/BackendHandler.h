#pragma once

#include "games/dozudazodUruzez/backend/BackendDelegate.h"
#include "games/dozudazodUruzez/backend/BackendEvent.h"
#include "games/dozudazodUruzez/backend/HighScoreTable.h"
#include "games/dozudazodUruzez/backend/ServerCheckQueue.h"
#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"
#include "games/dozudazodUruzez/backend/protocol/Replies.h"
#include "games/dozudazodUruzez/store/StoreBackend.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"

#include <map>

namespace dozu {

class APuzzleObject;
class PuzzleDownloader;
class Stores;

/// The app's client of the backend server. Every operation returns at once; what arrives goes into the stores or
/// the two public maps, and is announced by a `BackendEvent`. It is the `StoreBackend` that the stores are made with.
class BackendHandler : public EventDispatcher, public StoreBackend {
public:
    static constexpr double allProviders = -1;

    BackendHandler(const QUrl& baseUrl, BackendDelegate& delegate);
    ~BackendHandler() override;

    /// Must come before any request. The stores have to live for as long as the event loop turns with this client.
    void setStores(Stores& stores);

    /// For others who speak to the same backend.
    BackendConnection& connection() { return m_connection; }

    /// With `present`, only the constructor whose profile is shown.
    void getProviders(bool present = false);
    void updateProviders();

    /// Downloads what was published in the window and passes the user's filters, or else one constructor's best.
    void getNewPuzzles(const QString& language, double from, double to, double onlyThisProvider = allProviders);

    /// Refreshes the statistics of the stored puzzles, and fetches the solutions of prize draws that have ended.
    void updatePuzzles(const QString& language) override;
    void loadSinglePuzzle(const QString& language, double id);
    void loadPuzzleUpdates(const QString& language, const std::vector<double>& ids);

    /// To be called whenever the server-unreachable dialog has gone. A request that it left undecided is given up;
    /// one that failed meanwhile is offered next, from inside this call.
    void noServerDialogEnded();

    static QString scoreTableId(double puzzleId, bool withHints);
    void loadHighscore(const APuzzleObject& puzzle, bool withhint);
    void loadComments(const APuzzleObject& puzzle);
    std::vector<PuzzleComment> commentsOf(double puzzleId) const override;

    void loadAuthorImage(const QString& pictureId, double providerId) override;
    Subscription onAuthorImageLoaded(std::function<void()> handler) override;
    Subscription onAuthorImageFailed(std::function<void(double providerId)> handler) override;

    /// Hands over a picture that has arrived for this constructor, once.
    std::optional<QByteArray> getAuthorImage(double providerId) override;

    /// `timePlayed` is the seconds, "ü" and the number of faults.
    void writeHiscore(double score, double puzzleId, bool withHints, const QString& timePlayed);
    void writeRating(double score, double puzzleId);
    void writeComment(const QString& comment, double puzzleId);
    void writePlaystat(double puzzleId, bool finished);

    /// Enters the letters on the board into the puzzle's draw. A failure is always offered for a retry.
    void writePrizeDraw(const APuzzleObject& puzzle, double time);

    /// Reports the active constructors in whose language the user holds puzzles.
    void writeSubscribers() override;

    /// The last table received, by `scoreTableId`.
    std::map<QString, HighScoreTable> scoreUpdated;

    /// The last comments received, by the puzzle's id as text.
    std::map<QString, std::vector<PuzzleComment>> commentsUpdated;

private:
    void loadedProviders(std::vector<ProviderFields> providers);
    void loadedScores(const reply::Scores& scores);
    void loadedComments(const reply::Comments& list);
    void loadedProvidersUpdate(std::vector<reply::ProviderStatistics> providers);
    void loadedPuzzlesUpdate(reply::PuzzleUpdates updates);
    void addDownloadFilters(BackendRequest& request) const;
    QString boardText(const APuzzleObject& puzzle) const;

    BackendDelegate& m_delegate;
    BackendConnection m_connection;
    ServerCheckQueue m_checkServerQueue;
    Stores* m_stores = nullptr;
    std::unique_ptr<PuzzleDownloader> m_downloader;
    std::multimap<double, QByteArray> m_arrivedImages;
    Signal<double> m_imageFailed;
};

} // namespace dozu
