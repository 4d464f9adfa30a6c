#pragma once

#include "games/dozudazodUruzez/model/PuzzleProvider.h"
#include "platform/events/Worker.h"
#include "platform/sql/SqlConnection.h"

#include <QHash>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace dozu {

class Stores;

/// Finds the picture of a constructor: a packaged one, a stored one, or one that is downloaded once and then stored.
/// Each becomes the constructor's picture at the size that the screens show it, decoded and scaled on a thread of
/// its own, so that the UI thread only hands it to the GPU.
///
/// A picture is sought once at a time: whoever asks for it while it is read, downloaded or decoded waits for the same
/// and gets it with the first. One that came to nothing, as a reply that is no picture does, is not sought again in
/// this run; one whose request failed is asked for again by the next who asks.
class ProviderPictures {
public:
    explicit ProviderPictures(Stores& stores);

    void load(const std::shared_ptr<PuzzleProvider>& provider);

private:
    /// A picture on its way, by constructor id.
    struct Seeking {
        std::vector<std::shared_ptr<PuzzleProvider>> askers;
        /// Its arrival and its failure, while it is downloaded.
        Subscriptions download;
    };

    const QImage& avatar(double pictureId);
    void readStored(const std::shared_ptr<PuzzleProvider>& provider);
    void decodeStored(const std::shared_ptr<PuzzleProvider>& provider, const SqlValue& data);
    void download(const std::shared_ptr<PuzzleProvider>& provider);
    void decode(const std::shared_ptr<PuzzleProvider>& provider, const QByteArray& bytes, bool isDownloaded);
    /// Ends the search, and shows the picture, unless it is null, to all who asked.
    void finish(double providerId, const QImage& picture);
    /// Ends the search for good in this run.
    void cameToNothing(const PuzzleProvider& provider);
    void persistAuthorPicture(double providerId, const QByteArray& bytes);

    Stores& m_stores;
    QHash<QString, QImage> m_avatars;
    std::map<double, Seeking> m_seeking;
    /// The constructors, each with the id of its picture, for whom no picture is to be had in this run.
    std::set<std::pair<double, double>> m_noPicture;
    /// One at a time, so that many large pictures hold no more memory than one.
    Worker m_decoder;
    Subscriptions m_pending;
};

} // namespace dozu
