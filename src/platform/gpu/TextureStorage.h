#pragma once

#include "platform/gpu/RetainedBitmap.h"
#include "platform/gpu/Texture.h"

#include <cstdint>

namespace dozu {

/// The GPU memory behind a texture and its regions. It is allocated at first use in each context: from the bitmap
/// where there is one, and otherwise transparent. Colours are premultiplied, and the first row is the top.
class TextureStorage : public std::enable_shared_from_this<TextureStorage> {
public:
    TextureStorage(QImage bitmap, TextureOptions options);
    TextureStorage(QSize size, TextureOptions options);
    TextureStorage(const TextureStorage&) = delete;
    TextureStorage& operator=(const TextureStorage&) = delete;
    ~TextureStorage();

    static int liveCount() { return s_liveCount; }
    /// The GPU memory that all storages hold in the present context.
    static std::int64_t heldBytes();

    QSize size() const { return m_size; }

    /// Changes with the content; no two textures ever share one.
    std::uint64_t revision() const { return m_revision; }
    static std::uint64_t latestRevision() { return s_latestRevision; }

    void bindForSampling(bool smoothing);
    /// Makes this the target of the drawing that follows, within `area`.
    void bindForDrawing(const QRect& area);
    void clear();
    QImage read();
    /// Gives the GPU memory back at once. The storage comes back as from a loss of the context: a target empty, a
    /// bitmap uploaded again.
    void release();

private:
    void bindTexture();
    void bindFramebuffer();
    void makeEmptyTarget();
    void upload();
    void allocate(QSize size, TextureFormat format, const void* pixels);

    static inline int s_liveCount = 0;
    static inline std::int64_t s_heldBytes = 0;
    static inline int s_heldGeneration = 0;
    static inline std::uint64_t s_latestRevision = 0;

    QSize m_size;
    TextureOptions m_options;
    std::optional<RetainedBitmap> m_source;
    std::uint64_t m_revision = ++s_latestRevision;
    int m_generation = 0;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
    std::int64_t m_bytes = 0;
    std::optional<bool> m_smoothing;
    bool m_mipmapsAreStale = true;
};

} // namespace dozu
