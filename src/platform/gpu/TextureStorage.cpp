/*
 * Keeps one picture's GPU texture in step with the current context. Every bind compares the stored
 * generation with the context's and, where they differ, makes the texture anew through
 * bindTexture: from the source bitmap if there is one, otherwise as a cleared target with its own
 * framebuffer. Drawing raises the revision and marks the mipmaps stale, and the next sampling
 * rebuilds them. The byte count shared by all storages grows in allocate, shrinks in release and
 * starts from zero when heldBytes first sees a new generation.
 */
#include "platform/gpu/TextureStorage.h"

#include "platform/gpu/GpuContext.h"

#include <vector>

namespace dozu {
namespace {

constexpr GLenum desktopBgra = 0x80E1;
// A nibble n stands for the channel value n * 17, so that 15 gives 255.
constexpr int nibbleStep = 17;
// Channel 100 rounds to nibble 6, which is 102: a shift of 2 goes unnoticed. Channel 128 rounds to
// 8, which is 136: a shift of 8 counts.
constexpr int largestUnnoticedShift = 3;
// A bitmap of 100 by 100 may have 50 shifted opaque pixels; the 51st takes the tolerance below
// zero and rejects the packing.
constexpr int pixelsPerToleratedShift = 200;

/// The bitmap rounded to RGBA 4444, unless that would visibly discolour or band its solid areas.
std::optional<std::vector<std::uint16_t>> packFaithfully(const QImage& bitmap)
{
    std::vector<std::uint16_t> packed(static_cast<std::size_t>(bitmap.width()) * bitmap.height());
    auto tolerance = std::ssize(packed) / pixelsPerToleratedShift;
    std::uint16_t* out = packed.data();
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (const QRgb* end = pixel + bitmap.width(); pixel != end; ++pixel, ++out) {
            // The vector starts out as zeros, so a fully transparent pixel is in place already.
            if (*pixel == 0)
                continue;
            bool shifted = false;
            // The order matters: red ends up in the highest four bits and alpha in the lowest, as
            // GL_UNSIGNED_SHORT_4_4_4_4 reads them.
            for (const int channel : {qRed(*pixel), qGreen(*pixel), qBlue(*pixel), qAlpha(*pixel)}) {
                const int nibble = (channel + nibbleStep / 2) / nibbleStep;
                shifted |= std::abs(nibble * nibbleStep - channel) > largestUnnoticedShift;
                *out = static_cast<std::uint16_t>(*out << 4 | nibble);
            }
            if (shifted && qAlpha(*pixel) == 255 && --tolerance < 0)
                return std::nullopt;
        }
    }
    return packed;
}

void clearFramebuffer(QOpenGLFunctions& gl)
{
    // glClear respects the scissor, so an area left over from bindForDrawing would confine the
    // clearing.
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glClearColor(0, 0, 0, 0);
    gl.glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

TextureStorage::TextureStorage(QImage bitmap, TextureOptions options)
    : TextureStorage(bitmap.size(), options)
{
    // A null bitmap leaves no source, so the storage then acts as an empty target of one pixel.
    if (!bitmap.isNull())
        m_source.emplace(std::move(bitmap).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TextureStorage::TextureStorage(QSize size, TextureOptions options)
    : m_size(size.expandedTo({1, 1}))
    , m_options(options)
{
    ++s_liveCount;
}

TextureStorage::~TextureStorage()
{
    --s_liveCount;
    release();
}

std::int64_t TextureStorage::heldBytes()
{
    // What the textures of a lost context held went with it.
    if (std::exchange(s_heldGeneration, GpuContext::generation()) != GpuContext::generation())
        s_heldBytes = 0;
    return s_heldBytes;
}

void TextureStorage::release()
{
    // After a loss of the context the old names mean nothing, and in the new context they may
    // belong to other textures, so they must not be deleted.
    if (m_texture == 0 || m_generation != GpuContext::generation())
        return;
    QOpenGLFunctions& gl = GpuContext::current().gl();
    gl.glDeleteFramebuffers(1, &m_framebuffer);
    gl.glDeleteTextures(1, &m_texture);
    m_texture = 0;
    m_framebuffer = 0;
    // Forgetting the generation makes the next bind build the texture again.
    m_generation = 0;
    heldBytes();
    s_heldBytes -= std::exchange(m_bytes, 0);
}

void TextureStorage::bindForSampling(bool smoothing)
{
    QOpenGLFunctions& gl = GpuContext::current().gl();
    bindTexture();
    const bool mipmaps = m_options.mipmaps && gl.hasOpenGLFeature(QOpenGLFunctions::NPOTTextureRepeat);
    // The stale mark is cleared only where mipmaps are in use, and they are rebuilt once however
    // often the texture was drawn into before.
    if (mipmaps && std::exchange(m_mipmapsAreStale, false))
        gl.glGenerateMipmap(GL_TEXTURE_2D);
    // The filters are set only on a change. A new texture has no remembered smoothing, so its
    // first sampling sets them in any case.
    if (std::exchange(m_smoothing, smoothing) != smoothing) {
        const GLint filter = smoothing ? GL_LINEAR : GL_NEAREST;
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                           mipmaps && smoothing ? GL_LINEAR_MIPMAP_NEAREST : filter);
    }
}

void TextureStorage::bindForDrawing(const QRect& area)
{
    QOpenGLFunctions& gl = GpuContext::current().gl();
    bindFramebuffer();
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(area.x(), area.y(), area.width(), area.height());
    // The revision rises with each bind for drawing, whether or not anything is drawn afterwards.
    m_revision = ++s_latestRevision;
    m_mipmapsAreStale = true;
}

void TextureStorage::clear()
{
    // A target that this context has not made yet will start out transparent: making it now would only cost memory.
    if (!m_source && m_generation != GpuContext::generation())
        return;
    bindForDrawing(QRect({}, m_size));
    clearFramebuffer(GpuContext::current().gl());
}

QImage TextureStorage::read()
{
    bindFramebuffer();
    // Four bytes per pixel leave no padding between rows, which suits glReadPixels at its default
    // alignment.
    QImage image(m_size, QImage::Format_RGBA8888_Premultiplied);
    GpuContext::current().gl().glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                            image.bits());
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TextureStorage::bindTexture()
{
    QOpenGLFunctions& gl = GpuContext::current().gl();
    if (m_generation == GpuContext::generation()) {
        gl.glBindTexture(GL_TEXTURE_2D, m_texture);
        return;
    }
    // Everything remembered about the old texture is reset here, since the new one has neither
    // framebuffer, chosen filters nor mipmaps.
    m_generation = GpuContext::generation();
    m_framebuffer = 0;
    m_smoothing.reset();
    m_mipmapsAreStale = true;
    gl.glGenTextures(1, &m_texture);
    gl.glBindTexture(GL_TEXTURE_2D, m_texture);
    // OpenGL's default minifying filter needs mipmaps; without this a texture that has none would
    // be incomplete.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (m_source)
        upload();
    else
        makeEmptyTarget();
}

// Memory allocated without pixels has undefined content, hence the clearing at the end. On return
// the new framebuffer is bound and the scissor test is off.
void TextureStorage::makeEmptyTarget()
{
    QOpenGLFunctions& gl = GpuContext::current().gl();
    allocate(m_size, m_options.format, nullptr);
    gl.glGenFramebuffers(1, &m_framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        qWarning() << "The GPU cannot draw into a texture of" << m_size;
    clearFramebuffer(gl);
}

void TextureStorage::bindFramebuffer()
{
    // When the texture is current already, the texture binding stays as it was.
    if (m_generation != GpuContext::generation())
        bindTexture();
    GpuContext::current().gl().glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void TextureStorage::upload()
{
    const GpuContext& context = GpuContext::current();
    // Each side is limited by itself: with a limit of 4096, 6000 by 1000 becomes 4096 by 1000. The
    // distortion does not show, because regions are given as shares from 0 to 1, and m_size keeps
    // the full size.
    const QSize size = m_size.boundedTo({context.maxTextureSize(), context.maxTextureSize()});
    QImage bitmap = m_source->bitmap().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_source->compact();

    if (const auto packed = m_options.format == TextureFormat::Packed16 ? packFaithfully(bitmap) : std::nullopt) {
        allocate(size, TextureFormat::Packed16, packed->data());
        return;
    }
    if (context.isOpenGLES())
        bitmap.convertTo(QImage::Format_RGBA8888_Premultiplied);
    else if (bitmap.bytesPerLine() != size.width() * qsizetype{sizeof(QRgb)})
        bitmap = bitmap.copy();
    allocate(size, TextureFormat::Bgra32, bitmap.constBits());
}

void TextureStorage::allocate(QSize size, TextureFormat format, const void* pixels)
{
    GpuContext& context = GpuContext::current();
    const bool packed = format == TextureFormat::Packed16;
    const GLenum order = packed || context.isOpenGLES() ? GL_RGBA : desktopBgra;
    const GLint internalFormat = packed && !context.isOpenGLES() ? GL_RGBA4 : GL_RGBA;
    // A packed row of 3 pixels has 6 bytes; at an alignment of 4 OpenGL would take each row to be
    // 8 bytes long.
    context.gl().glPixelStorei(GL_UNPACK_ALIGNMENT, packed ? 2 : 4);
    context.gl().glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.width(), size.height(), 0, order,
                              packed ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, pixels);

    // Mipmaps add a third.
    constexpr int mipmapShare = 3;
    // 256 by 256 pixels take 262144 bytes, or 131072 when packed.
    m_bytes = std::int64_t{size.width()} * size.height() * (packed ? 2 : 4);
    if (m_options.mipmaps)
        m_bytes += m_bytes / mipmapShare;
    // Drops the count of a lost context before this texture is added, or the reset would later
    // take the new bytes with it.
    heldBytes();
    s_heldBytes += m_bytes;
}

} // namespace dozu
