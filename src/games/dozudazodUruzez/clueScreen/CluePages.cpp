#include "games/dozudazodUruzez/clueScreen/CluePages.h"

#include "platform/gpu/TextureStorage.h"

#include <QtMath>

#include <array>

namespace dozu {
namespace {

constexpr QSizeF firstPageSize{1250, 1024};
constexpr QSizeF furtherPageSize{1250, 512};
/// Keeps smoothing from bleeding one region into the next.
constexpr int gutterPixels = 2;

/// A page that only its list holds is free, and so is its storage when only the page holds it: a region of a page
/// shares the storage alone, and must never show what the page is lent for next.
bool isFree(const std::shared_ptr<RenderTexture>& page)
{
    return page.use_count() == 1 && page->storage().weak_from_this().use_count() == 1;
}

QSize pixelsOf(QSizeF size, double scale)
{
    return (size * scale).toSize();
}

} // namespace

TexturePtr CluePages::Region::texture(std::optional<double> width) const
{
    return Texture::fromRegion(page, {rect.topLeft(), QSizeF(width.value_or(rect.width()), rect.height())});
}

CluePages::CluePages(double scale, Pages& pages)
    : m_scale(scale)
    , m_pages(pages)
{
    // A page that is still held elsewhere is left to its holders, and one made larger for a long clue is let go.
    const std::array sizes{pixelsOf(firstPageSize, scale), pixelsOf(furtherPageSize, scale)};
    std::erase_if(m_pages, [&sizes](const auto& page) {
        return !isFree(page) || std::ranges::find(sizes, page->storage().size()) == sizes.end();
    });
}

CluePages::Region CluePages::allocate(QSizeF size)
{
    const QSize pixels(qCeil(size.width() * m_scale) + gutterPixels, qCeil(size.height() * m_scale) + gutterPixels);
    QRect place = m_page ? m_packer.insert(pixels, MaxRectsPacker::Rule::BestAreaFit) : QRect();
    if (place.isEmpty()) {
        openPage(pixels);
        place = m_packer.insert(pixels, MaxRectsPacker::Rule::BestAreaFit);
    }
    const QPointF corner = place.topLeft() + QPoint(gutterPixels, gutterPixels) / 2;
    return {m_page, {corner / m_scale, size}};
}

void CluePages::openPage(QSize leastPixels)
{
    const QSize pixels = pixelsOf(m_page ? furtherPageSize : firstPageSize, m_scale).expandedTo(leastPixels);
    m_packer = MaxRectsPacker(pixels);
    const auto spare = std::ranges::find_if(
        m_pages, [pixels](const auto& page) { return isFree(page) && page->storage().size() == pixels; });
    if (spare != m_pages.end()) {
        m_page = *spare;
        m_page->clear();
        return;
    }
    m_page = m_pages.emplace_back(
        std::make_shared<RenderTexture>(pixels.width() / m_scale, pixels.height() / m_scale,
                                        TextureOptions{.format = TextureFormat::Packed16, .scale = m_scale}));
}

} // namespace dozu
