#pragma once

#include "games/dozudazodUruzez/model/PuzzleProvider.h"
#include "platform/events/Worker.h"
#include "platform/sql/SqlConnection.h"

#include <QHash>

#include <map>
#include <set>

namespace dozu {

class Stores;

/// Finds the picture of a constructor: a packaged one, a stored one, or one that is downloaded once and then stored.
/// Each becomes the constructor's picture at the size that the screens show it, decoded and scaled on a thread of
/// its own, so that the UI thread only hands it to the GPU.
class ProviderPictures {
public:
    explicit ProviderPictures(Stores& stores);

    void load(const std::shared_ptr<PuzzleProvider>& provider);

private:
    const QImage& avatar(double pictureId);
    void readStored(const std::shared_ptr<PuzzleProvider>& provider);
    void decodeStored(const std::shared_ptr<PuzzleProvider>& provider, const SqlValue& data);
    void download(const std::shared_ptr<PuzzleProvider>& provider);
    void decode(const std::shared_ptr<PuzzleProvider>& provider, const QByteArray& bytes, bool isDownloaded);
    void persistAuthorPicture(double providerId, const QByteArray& bytes);

    Stores& m_stores;
    QHash<QString, QImage> m_avatars;
    /// By constructor id.
    std::map<double, Subscription> m_downloads;
    /// The constructors whose stored picture is being read or decoded, which a second request would only delay.
    std::set<double> m_reading;
    /// One at a time, so that many large pictures hold no more memory than one.
    Worker m_decoder;
    Subscriptions m_pending;
};

} // namespace dozu
