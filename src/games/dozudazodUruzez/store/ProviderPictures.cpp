/*
 * Puts a picture on a constructor's record and raises the reload event on it. A packaged picture
 * is fitted, cached and shown within `load`. For the rest, the first request opens an entry in
 * `m_seeking` and later ones join it; the path then runs from the stored row to the decoder, by
 * way of a download when there is no row, and ends in `finish`, which removes the entry.
 * `download` looks its entry up with `at`, so it depends on `load` having made one.
 */
#include "games/dozudazodUruzez/store/ProviderPictures.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/store/StoredForm.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ImageDecoder.h"

#include <algorithm>

namespace dozu {
namespace {

/// What the screens show of a picture, in pixels.
ImageFit shownPart()
{
    return {.tallest = static_cast<int>(std::ceil(PuzzleProvider::shownPictureHeight * ScreenMetrics::pictureScale()))};
}

void show(PuzzleProvider& provider, QImage picture)
{
    if (picture.isNull()) {
        qWarning() << "The picture of constructor" << numberText(provider.id()) << "cannot be shown";
        return;
    }
    provider.setPicture(std::move(picture));
    provider.dispatchEvent(RecordEvent::savedStateReload);
}

} // namespace

ProviderPictures::ProviderPictures(Stores& stores)
    : m_stores(stores)
{
}

void ProviderPictures::load(const std::shared_ptr<PuzzleProvider>& provider)
{
    if (provider->hasPackagedPicture()) {
        show(*provider, avatar(provider->pictureId()));
        return;
    }
    // The NaN test has to come first: NaN is neither less nor greater than a number, so the set
    // would take {7, NaN} for an existing {7, 3}. With the picture id in the key, a constructor
    // that gets a new picture is tried again.
    if (std::isnan(provider->pictureId()) || m_noPicture.contains({provider->id(), provider->pictureId()}))
        return;
    const auto [seeking, isFirst] = m_seeking.try_emplace(provider->id());
    if (std::ranges::find(seeking->second.askers, provider) == seeking->second.askers.end())
        seeking->second.askers.push_back(provider);
    if (isFirst)
        readStored(provider);
}

const QImage& ProviderPictures::avatar(double pictureId)
{
    const QString name = "avatar" + numberText(pictureId) + '_';
    // A missing key gets a null picture here, and a null picture is loaded again at the next call,
    // so a failed load is not kept as the answer.
    QImage& picture = m_avatars[name];
    if (picture.isNull())
        picture = fitted(m_stores.delegate().packagedPicture(name), shownPart());
    return picture;
}

void ProviderPictures::readStored(const std::shared_ptr<PuzzleProvider>& provider)
{
    const SqlStatement select = m_stores.schema().authorPicture.selectRow(provider->id());
    // A failed read ends the search without an entry in `m_noPicture`, so the next request reads
    // again. The picture is the last column of the row.
    m_pending += m_stores.conn().execute(select, [this, provider](const SqlResult& result) {
        if (result.error)
            finish(provider->id(), {});
        else if (result.rows.empty())
            download(provider);
        else
            decodeStored(provider, result.rows.front().back());
    });
}

void ProviderPictures::decodeStored(const std::shared_ptr<PuzzleProvider>& provider, const SqlValue& data)
{
    try {
        QByteArray bytes;
        stored::read(data, bytes);
        decode(provider, bytes, false);
    } catch (const DecodeError& error) {
        qWarning() << "Skipping the picture of constructor" << numberText(provider->id()) << "because:" << error.what();
        cameToNothing(*provider);
    }
}

void ProviderPictures::download(const std::shared_ptr<PuzzleProvider>& provider)
{
    StoreBackend& backend = m_stores.backend();
    const double id = provider->id();
    Subscriptions& download = m_seeking.at(id).download;
    // This event names no constructor, so each arrival is checked against `id`. Once the bytes are
    // there both subscriptions go, or the arrival of another picture would decode these again.
    download += backend.onAuthorImageLoaded([this, provider, id] {
        if (const auto bytes = m_stores.backend().getAuthorImage(id)) {
            m_seeking.at(id).download.clear();
            decode(provider, *bytes, true);
        }
    });
    // Nothing comes, so the next who asks asks again.
    download += backend.onAuthorImageFailed([this, id](double failed) {
        if (failed == id)
            finish(id, {});
    });
    backend.loadAuthorImage(numberText(provider->pictureId()), id);
}

void ProviderPictures::decode(const std::shared_ptr<PuzzleProvider>& provider, const QByteArray& bytes,
                              bool isDownloaded)
{
    m_pending += decodeImage(m_decoder, bytes, shownPart(), [this, provider, bytes, isDownloaded](QImage picture) {
        if (picture.isNull()) {
            qWarning() << "The picture of constructor" << numberText(provider->id()) << "cannot be shown";
            // Nor is a reply that is no picture kept, or a later start would never ask for the real one.
            cameToNothing(*provider);
            return;
        }
        // The bytes are stored as they came, not as scaled, and are fitted to the screen again
        // after each read.
        if (isDownloaded)
            persistAuthorPicture(provider->id(), bytes);
        finish(provider->id(), picture);
    });
}

void ProviderPictures::finish(double providerId, const QImage& picture)
{
    // The entry leaves the map before anyone is told, so a listener that calls `load` from the
    // event opens a new search and does not alter the list in this loop.
    const auto seeking = m_seeking.extract(providerId);
    if (seeking.empty() || picture.isNull())
        return;
    for (const std::shared_ptr<PuzzleProvider>& asker : seeking.mapped().askers)
        show(*asker, picture);
}

void ProviderPictures::cameToNothing(const PuzzleProvider& provider)
{
    m_noPicture.insert({provider.id(), provider.pictureId()});
    finish(provider.id(), {});
}

void ProviderPictures::persistAuthorPicture(double providerId, const QByteArray& bytes)
{
    m_stores.conn().execute(m_stores.schema().authorPicture.write({stored::write(providerId), stored::write(bytes)}));
}

} // namespace dozu
