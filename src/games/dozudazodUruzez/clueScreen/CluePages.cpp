#include "games/dozudazodUruzez/clueScreen/CluePages.h"

#include <QtMath>

namespace dozu {
namespace {

constexpr QSizeF firstPageSize{1250, 1024};
constexpr QSizeF furtherPageSize{1250, 512};
/// Keeps smoothing from bleeding one region into the next.
constexpr int gutterPixels = 2;

} // namespace

TexturePtr CluePages::Region::texture(std::optional<double> width) const
{
    return Texture::fromRegion(page, {rect.topLeft(), QSizeF(width.value_or(rect.width()), rect.height())});
}

CluePages::CluePages(double scale)
    : m_scale(scale)
{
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
    const QSize pixels = ((m_page ? furtherPageSize : firstPageSize) * m_scale).toSize().expandedTo(leastPixels);
    m_packer = MaxRectsPacker(pixels);
    m_page = std::make_shared<RenderTexture>(pixels.width() / m_scale, pixels.height() / m_scale,
                                             TextureOptions{.format = TextureFormat::Packed16, .scale = m_scale});
}

} // namespace dozu
