/*
 * Paints a chart into a bitmap at the screen's picture scale and hands it to Image as a texture,
 * so the chart is needed only during construction. The two constructors differ in the area they
 * paint: axes charts get fixed room for labels, pie charts their real bounds.
 */
#include "games/dozudazodUruzez/listScreen/elements/ChartImage.h"

#include "charts/ChartWithAxes.h"
#include "charts/pieChart/MultiPieChart.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/gpu/Renderer.h"
#include "platform/overlay/Painting.h"
#include "textureAtlas/AtlasBuilder.h"

#include <QtMath>

namespace dozu {
namespace {

/// The top label stands above the chart's origin.
constexpr double headroom = 15;
constexpr double roomOnTheRight = 7.5;

TexturePtr textureOf(const charts::Chart& chart, const QRectF& area, TextureFormat format)
{
    const double scale = ScreenMetrics::pictureScale();
    QImage bitmap = transparentBitmap({qCeil(area.width() * scale), qCeil(area.height() * scale)});
    // Points are shifted first and scaled second, so the area's top left corner lands on pixel (0,
    // 0). At scale 2 with 15 of headroom, the chart's origin lies 30 pixels down.
    drawInto(bitmap, chart, QTransform::fromScale(scale, scale).translate(-area.x(), -area.y()));
    return Texture::fromBitmap(std::move(bitmap), {.format = format, .scale = scale});
}

} // namespace

ChartImage::ChartImage(const charts::ChartWithAxes& chart, TextureFormat format)
    : Image(textureOf(chart, {0, -headroom, chart.width() + roomOnTheRight, chart.height() + headroom}, format))
{
}

ChartImage::ChartImage(const charts::MultiPieChart& chart, TextureFormat format)
    : Image(textureOf(chart, AtlasBuilder::getRealBounds(chart), format))
{
}

void ChartImage::render(Renderer& renderer)
{
    // Shifting the picture onto whole pixels keeps its texels aligned with the screen's.
    renderer.drawTexture(*texture(), localBounds().translated(renderer.shiftToPixelGrid()));
}

} // namespace dozu
