/*
 * Applies shadows and bevels to a bitmap pixel by pixel. Each filter turns the bitmap's alpha into
 * moved and blurred masks with `softSilhouette`, and `tint` lays a colour wherever one mask
 * exceeds another. The composition mode decides whether that colour lands behind the content or on
 * it. Filter lengths are multiplied by `scale` to get pixels, whereas `filteredArea` stays in
 * local units.
 */
#include "platform/overlay/FilterEffects.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace dozu {
namespace {

constexpr int opaque = 255;
constexpr int blurPasses = 2;
/// Two boxes of this radius spread as far as one box that is as wide as the blur.
constexpr double radiusPerBlur = 0.354;

QPointF offsetOf(double distance, double angleDegrees)
{
    const double angle = qDegreesToRadians(angleDegrees);
    return distance * QPointF(std::cos(angle), std::sin(angle));
}

/// Replaces each of `count` values, `stride` apart, by the mean of its neighbourhood.
void blurLine(uchar* values, int count, qsizetype stride, int radius, std::vector<int>& sums)
{
    // `sumBefore[i]` is the total of the first i values, so a window costs one subtraction
    // whatever its radius, and the values can be overwritten in place.
    sums.assign(count + 1, 0);
    int* const sumBefore = sums.data();
    for (int i = 0; i < count; ++i)
        sumBefore[i + 1] = sumBefore[i] + values[i * stride];
    for (int i = 0; i < count; ++i) {
        // The window is cut at the ends but the divisor is not, so everything outside the line
        // counts as zero. With radius 1 the values 0, 90, 0 become 30, 30, 30; adding the radius
        // before dividing rounds to the nearest.
        const int sum = sumBefore[std::min(count, i + radius + 1)] - sumBefore[std::max(0, i - radius)];
        values[i * stride] = static_cast<uchar>((sum + radius) / (2 * radius + 1));
    }
}

/// The bitmap's alpha, moved and blurred.
QImage softSilhouette(const QImage& bitmap, QPointF offset, double blur)
{
    QImage moved(bitmap.size(), bitmap.format());
    moved.fill(Qt::transparent);
    // The painter is a temporary, so it has finished with `moved` before the conversion reads it.
    QPainter(&moved).drawImage(offset.toPoint(), bitmap);
    QImage mask = moved.convertToFormat(QImage::Format_Alpha8);

    // A blur of 4 pixels gives 4 * 0.354 = 1.416 and so radius 1; a blur below about 1.41 gives 0
    // and leaves the mask sharp.
    const int radius = qRound(blur * radiusPerBlur);
    std::vector<int> sums;
    for (int pass = 0; radius > 0 && pass < blurPasses; ++pass) {
        for (int y = 0; y < mask.height(); ++y)
            blurLine(mask.scanLine(y), mask.width(), 1, radius, sums);
        for (int x = 0; x < mask.width(); ++x)
            blurLine(mask.bits() + x, mask.height(), mask.bytesPerLine(), radius, sums);
    }
    return mask;
}

struct Ink {
    QRgb color;
    double alpha;
    double strength;
};

/// Lays ink on the bitmap wherever `cover` exceeds `except`; a null mask excepts nothing.
void tint(QImage& bitmap, const QImage& cover, const QImage& except, Ink ink, QPainter::CompositionMode mode)
{
    std::vector<QRgb> shades(opaque + 1);
    // Strength acts before the cap and alpha after it: level 100 with strength 3 and alpha 0.5
    // gives min(255, 300) * 0.5 = 127.5, rounded to 128.
    for (int level = 0; level <= opaque; ++level) {
        const int alpha = qRound(std::min<double>(opaque, level * ink.strength) * std::clamp(ink.alpha, 0.0, 1.0));
        shades[level] = qPremultiply(qRgba(qRed(ink.color), qGreen(ink.color), qBlue(ink.color), alpha));
    }

    QImage layer(bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y) {
        auto* const pixels = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const uchar* const covered = cover.constScanLine(y);
        const uchar* const excepted = except.isNull() ? nullptr : except.constScanLine(y);
        for (int x = 0, width = layer.width(); x < width; ++x)
            pixels[x] = shades[std::max(0, covered[x] - (excepted ? excepted[x] : 0))];
    }
    QPainter painter(&bitmap);
    painter.setCompositionMode(mode);
    painter.drawImage(0, 0, layer);
}

void apply(QImage& bitmap, const ShadowFilter& shadow, double scale)
{
    const QPointF offset = offsetOf(shadow.distance, shadow.angleDegrees) * scale;
    const QImage silhouette = softSilhouette(bitmap, offset, shadow.blur * scale);
    const Ink ink{shadow.color, shadow.alpha, shadow.strength};
    if (shadow.inner) {
        QImage everywhere(bitmap.size(), QImage::Format_Alpha8);
        everywhere.fill(opaque);
        // Ink lands where the moved silhouette is weak, along the inside of the edges.
        // `SourceAtop` keeps the bitmap's own alpha, so nothing spills outside the content.
        tint(bitmap, everywhere, silhouette, ink, QPainter::CompositionMode_SourceAtop);
    } else {
        // `DestinationOver` draws beneath the pixels that are already there, so the content stays
        // on top.
        tint(bitmap, silhouette, {}, ink, QPainter::CompositionMode_DestinationOver);
    }
}

void apply(QImage& bitmap, const BevelFilter& bevel, double scale)
{
    const QPointF offset = offsetOf(bevel.distance, bevel.angleDegrees) * scale;
    // The masks are moved in opposite directions and cancel out where they are equal, which leaves
    // one edge for the highlight and the other for the shadow.
    const QImage towardsLight = softSilhouette(bitmap, -offset, bevel.blur * scale);
    const QImage awayFromLight = softSilhouette(bitmap, offset, bevel.blur * scale);
    tint(bitmap, towardsLight, awayFromLight, {bevel.highlightColor, bevel.highlightAlpha, bevel.strength},
         QPainter::CompositionMode_SourceAtop);
    tint(bitmap, awayFromLight, towardsLight, {bevel.shadowColor, bevel.shadowAlpha, bevel.strength},
         QPainter::CompositionMode_SourceAtop);
}

} // namespace

void applyFilter(QImage& bitmap, const Filter& filter, double scale)
{
    std::visit([&](const auto& kind) { apply(bitmap, kind, scale); }, filter);
}

QRectF filteredArea(const QRectF& area, const Filter& filter)
{
    const auto* shadow = std::get_if<ShadowFilter>(&filter);
    if (!shadow || shadow->inner)
        return area;
    // For content from (0, 0) to (100, 20), distance 10, angle 0 and blur 4 the shadow spans 6 to
    // 114 across and -4 to 24 down, so the union runs from (0, -4) to (114, 24).
    const double reach = shadow->blur;
    return area |
           area.translated(offsetOf(shadow->distance, shadow->angleDegrees)).adjusted(-reach, -reach, reach, reach);
}

} // namespace dozu
