/*
 * A texture is a view of a shared storage: a region of it, and a frame that the region sits in,
 * both in units of storage pixels divided by the scale. Several textures can share one storage,
 * which lives as long as any of them holds it. For drawing, `coordinates` tells which part to
 * sample and `placeWithin` where to put it.
 */
#include "platform/gpu/Texture.h"

#include "platform/gpu/TextureStorage.h"

namespace dozu {

Texture::Texture(std::shared_ptr<TextureStorage> storage, double scale)
    : m_storage(std::move(storage))
    , m_scale(scale)
    , m_region({}, QSizeF(m_storage->size()) / scale)
    , m_frame(m_region)
{
}

Texture::~Texture() = default;

TexturePtr Texture::fromBitmap(QImage bitmap, TextureOptions options)
{
    return std::make_shared<Texture>(std::make_shared<TextureStorage>(std::move(bitmap), options), options.scale);
}

TexturePtr Texture::fromRegion(TexturePtr parent, QRectF region, std::optional<QRectF> frame)
{
    auto texture = std::make_shared<Texture>(parent->m_storage, parent->m_scale);
    // Regions nest: (10, 10) within a parent whose region starts at (100, 50) becomes (110, 60) in
    // the storage.
    texture->showOnly(region.translated(parent->m_region.topLeft()), frame);
    return texture;
}

int Texture::liveCount()
{
    return TextureStorage::liveCount();
}

std::int64_t Texture::heldBytes()
{
    return TextureStorage::heldBytes();
}

QRectF Texture::coordinates() const
{
    const QSize pixels = m_storage->size();
    // Maps units to the range 0 to 1: at a scale of 2 and 512 pixels, x = 64 gives 0.25.
    const double x = m_scale / pixels.width();
    const double y = m_scale / pixels.height();
    return {m_region.x() * x, m_region.y() * y, m_region.width() * x, m_region.height() * y};
}

QRectF Texture::placeWithin(const QRectF& picture) const
{
    if (m_frame.isEmpty())
        return {};
    // The picture stands for the whole frame. If a frame from -10, 100 wide, is stretched over
    // 200, a region 80 wide starts at 20 and takes 160.
    const double x = picture.width() / m_frame.width();
    const double y = picture.height() / m_frame.height();
    return {picture.x() - m_frame.x() * x, picture.y() - m_frame.y() * y, m_region.width() * x, m_region.height() * y};
}

void Texture::showOnly(const QRectF& region, std::optional<QRectF> frame)
{
    m_region = region;
    // Without a frame the region fills the picture exactly.
    m_frame = frame.value_or(QRectF({}, region.size()));
}

} // namespace dozu
