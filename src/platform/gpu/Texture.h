#pragma once

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <optional>

namespace dozu {

class TextureStorage;

enum class TextureFormat {
    Bgra32,
    Packed16, ///< Four bits per channel, except for a bitmap whose solid colours would visibly suffer.
};

struct TextureOptions {
    TextureFormat format = TextureFormat::Bgra32;
    bool mipmaps = false;
    /// Pixels per design unit.
    double scale = 1;
};

/// A picture on the GPU, or a region of one. It is freed with its last owner and survives a loss of the context.
class Texture {
public:
    /// The whole of `storage`, at `scale` pixels to the design unit.
    Texture(std::shared_ptr<TextureStorage> storage, double scale);
    virtual ~Texture();

    static std::shared_ptr<Texture> fromBitmap(QImage bitmap, TextureOptions options = {});

    /// A part of `parent`, in design units. `frame` gives the untrimmed picture: its offset from the region's
    /// corner, and its size.
    static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, QRectF region,
                                               std::optional<QRectF> frame = {});

    /// In design units; of the frame where there is one.
    double width() const { return m_frame.width(); }
    double height() const { return m_frame.height(); }
    double scale() const { return m_scale; }

    /// How many textures hold GPU memory now.
    static int liveCount();
    /// How much GPU memory the textures hold now, in bytes.
    static std::int64_t heldBytes();

    TextureStorage& storage() const { return *m_storage; }
    /// The region within the storage, from 0 to 1.
    QRectF coordinates() const;
    /// Where the region lies when the untrimmed picture is stretched over `picture`.
    QRectF placeWithin(const QRectF& picture) const;

protected:
    void showOnly(const QRectF& region, std::optional<QRectF> frame = {});

private:
    std::shared_ptr<TextureStorage> m_storage;
    double m_scale;
    QRectF m_region;
    QRectF m_frame;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace dozu
