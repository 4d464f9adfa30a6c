/*
 * Paints the key field from back to front: shadow, panel, letter keys, then the two command keys.
 * The rectangles come from keyLayout, and the letters are taken by the same index as their keys.
 * The hit mask is drawn from the same rounded panel, without the shadow, so that what looks like
 * panel is what takes touches.
 */
#include "games/dozudazodUruzez/keyboard/KeyboardPicture.h"

#include "common/ui/LetterOutline.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "platform/overlay/Bitmap.h"
#include "platform/overlay/Fonts.h"
#include "platform/overlay/Shape.h"

#include <QPainter>

namespace dozu {
namespace {

constexpr double cornerRadius = 8;
constexpr QRgb panelColor = 0xD9DDE2;
constexpr QRgb commandKeyColor = 0xB6BEC7;
constexpr QRgb keyEdgeColor = 0x98A1AB;
constexpr double keyEdgeDepth = 2;
constexpr int letterSize = 42;
constexpr int iconSize = 44;
constexpr QChar skipIcon(0xE31C);
constexpr QChar backspaceIcon(0xE14A);

QPainterPath rounded(const QRectF& rect, double radius = cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintPanel(QPainter& painter)
{
    constexpr int shadowRings = 8;
    constexpr double ringAlpha = 0.02;
    // The rings are filled and lie on top of each other, so the shadow is darkest at the panel,
    // where all eight overlap, and fades to a single 0.02 layer outside. The bottom edge stays put
    // because the panel already ends at the bottom of the field.
    for (int spread = 1; spread <= shadowRings; ++spread) {
        const QRectF ring = keyLayout::panel.adjusted(-spread, -spread, spread, 0);
        painter.fillPath(rounded(ring, cornerRadius + spread), rgba(palette::black, ringAlpha));
    }
    painter.fillPath(rounded(keyLayout::panel), rgba(panelColor));
}

/// The origin of `sign` comes to the middle of the key.
void paintKey(QPainter& painter, const QRectF& key, QRgb color, const QPainterPath& sign)
{
    // The same shape two units lower is painted first, so that only a thin strip of it shows below
    // the key.
    painter.fillPath(rounded(key.translated(0, keyEdgeDepth)), rgba(keyEdgeColor));
    painter.fillPath(rounded(key), rgba(color));
    painter.fillPath(sign.translated(key.center()), rgba(palette::charcoal));
}

void paintCommandKey(QPainter& painter, const QRectF& key, QChar icon)
{
    const QPainterPath sign = outlineOf(icon, Fonts::font("Material Icons", iconSize));
    // An icon outline that runs from its origin 44 to the right and 44 up is centred by moving it
    // 22 left and 22 down. Letters come from centredOutlineOf() and need no such shift.
    paintKey(painter, key, commandKeyColor, sign.translated(-iconSize / 2.0, iconSize / 2.0));
}

} // namespace

KeyboardPicture::KeyboardPicture(keyLayout::Arrangement arrangement)
    : m_letters(keyLayout::letters(arrangement))
{
}

QImage KeyboardPicture::hitMask()
{
    QImage mask = transparentBitmap(keyLayout::field.size().toSize());
    // The temporary painter ends with this statement, so the drawing is finished before the mask
    // is converted.
    QPainter(&mask).fillPath(rounded(keyLayout::panel), Qt::black);
    return mask.convertToFormat(QImage::Format_Alpha8);
}

void KeyboardPicture::paint(QPainter& painter) const
{
    paintPanel(painter);
    const QFont font = Fonts::font("Arial", letterSize);
    for (int index = 0; index < keyLayout::letterCount; ++index)
        paintKey(painter, keyLayout::letterKey(index), palette::white, centredOutlineOf(m_letters[index], font));
    paintCommandKey(painter, keyLayout::skipKey(), skipIcon);
    paintCommandKey(painter, keyLayout::backspaceKey(), backspaceIcon);
}

} // namespace dozu
