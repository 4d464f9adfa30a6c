#pragma once

#include "games/dozudazodUruzez/model/PuzzleProvider.h"

#include <QHash>

#include <map>

namespace dozu {

class Stores;

/// Finds the picture of a constructor: a packaged one, a stored one, or one that is downloaded once and then stored.
class ProviderPictures {
public:
    explicit ProviderPictures(Stores& stores);

    void load(const std::shared_ptr<PuzzleProvider>& provider);

private:
    const QImage& avatar(double pictureId);
    void readStored(const std::shared_ptr<PuzzleProvider>& provider);
    void download(const std::shared_ptr<PuzzleProvider>& provider);
    void decode(const std::shared_ptr<PuzzleProvider>& provider, const QByteArray& bytes, bool isDownloaded);
    void persistAuthorPicture(double providerId, const QByteArray& bytes);

    Stores& m_stores;
    QHash<QString, QImage> m_avatars;
    /// By constructor id.
    std::map<double, Subscription> m_downloads;
    Subscriptions m_pending;
};

} // namespace dozu
