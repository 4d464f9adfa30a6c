#pragma once

#include <QImage>
#include <QRectF>

#include <memory>
#include <optional>

namespace dozu {

enum class TextureFormat {
    Bgra32,
    Packed16, ///< Four bits per channel.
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
    virtual ~Texture();

    static std::shared_ptr<Texture> fromBitmap(QImage bitmap, TextureOptions options = {});

    /// A part of `parent`, in design units. `frame` gives the untrimmed picture: its offset from the region's
    /// corner, and its size.
    static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, QRectF region,
                                               std::optional<QRectF> frame = {});

    /// In design units; of the frame where there is one.
    double width() const;
    double height() const;
    double scale() const;

    /// How many textures hold GPU memory now.
    static int liveCount();
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace dozu
