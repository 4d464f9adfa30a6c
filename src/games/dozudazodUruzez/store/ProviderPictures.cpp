#include "games/dozudazodUruzez/store/ProviderPictures.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/store/StoredForm.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ImageDecoder.h"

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
    if (provider->hasPackagedPicture())
        show(*provider, avatar(provider->pictureId()));
    else if (!std::isnan(provider->pictureId()))
        readStored(provider);
}

const QImage& ProviderPictures::avatar(double pictureId)
{
    const QString name = "avatar" + numberText(pictureId) + '_';
    QImage& picture = m_avatars[name];
    if (picture.isNull())
        picture = fitted(m_stores.delegate().packagedPicture(name), shownPart());
    return picture;
}

void ProviderPictures::readStored(const std::shared_ptr<PuzzleProvider>& provider)
{
    if (!m_reading.insert(provider->id()).second)
        return;
    const SqlStatement select = m_stores.schema().authorPicture.selectRow(provider->id());
    m_pending += m_stores.conn().execute(select, [this, provider](const SqlResult& result) {
        if (result.error) {
            m_reading.erase(provider->id());
        } else if (result.rows.empty()) {
            m_reading.erase(provider->id());
            download(provider);
        } else {
            decodeStored(provider, result.rows.front().back());
        }
    });
}

void ProviderPictures::decodeStored(const std::shared_ptr<PuzzleProvider>& provider, const SqlValue& data)
{
    try {
        QByteArray bytes;
        stored::read(data, bytes);
        decode(provider, bytes, false);
    } catch (const DecodeError& error) {
        m_reading.erase(provider->id());
        qWarning() << "Skipping the picture of constructor" << numberText(provider->id()) << "because:" << error.what();
    }
}

void ProviderPictures::download(const std::shared_ptr<PuzzleProvider>& provider)
{
    StoreBackend& backend = m_stores.backend();
    m_downloads[provider->id()] = backend.onAuthorImageLoaded([this, provider] {
        if (const auto bytes = m_stores.backend().getAuthorImage(provider->id())) {
            decode(provider, *bytes, true);
            m_downloads.erase(provider->id());
        }
    });
    backend.loadAuthorImage(numberText(provider->pictureId()), provider->id());
}

void ProviderPictures::decode(const std::shared_ptr<PuzzleProvider>& provider, const QByteArray& bytes,
                              bool isDownloaded)
{
    m_pending += decodeImage(m_decoder, bytes, shownPart(), [this, provider, bytes, isDownloaded](QImage picture) {
        if (!isDownloaded)
            m_reading.erase(provider->id());
        // A reply that is no picture is not kept, or the real one would never be asked for again.
        if (isDownloaded && !picture.isNull())
            persistAuthorPicture(provider->id(), bytes);
        show(*provider, std::move(picture));
    });
}

void ProviderPictures::persistAuthorPicture(double providerId, const QByteArray& bytes)
{
    m_stores.conn().execute(m_stores.schema().authorPicture.write({stored::write(providerId), stored::write(bytes)}));
}

} // namespace dozu
