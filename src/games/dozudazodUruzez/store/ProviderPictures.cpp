#include "games/dozudazodUruzez/store/ProviderPictures.h"

#include "games/dozudazodUruzez/store/StoredForm.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ImageDecoder.h"

namespace dozu {
namespace {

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
        picture = m_stores.delegate().packagedPicture(name);
    return picture;
}

void ProviderPictures::readStored(const std::shared_ptr<PuzzleProvider>& provider)
{
    const SqlStatement select = m_stores.schema().authorPicture.selectRow(provider->id());
    m_pending += m_stores.conn().execute(select, [this, provider](const SqlResult& result) {
        if (result.error)
            return;
        if (result.rows.empty()) {
            download(provider);
            return;
        }
        try {
            QByteArray bytes;
            stored::read(result.rows.front().back(), bytes);
            decode(provider, bytes, false);
        } catch (const DecodeError& error) {
            qWarning() << "Skipping the picture of constructor" << numberText(provider->id())
                       << "because:" << error.what();
        }
    });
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
    m_pending += decodeImage(bytes, [this, provider, bytes, isDownloaded](QImage picture) {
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
