#include "games/dozudazodUruzez/board/CellPainter.h"

#include "common/ui/LetterOutline.h"
#include "games/dozudazodUruzez/board/rules/TableCell.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/TextureStorage.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/Fonts.h"
#include "platform/overlay/Painting.h"
#include "platform/time/Frames.h"
#include "platform/time/ThreadTime.h"

#include <QFontMetricsF>
#include <QPainter>

namespace dozu {

namespace {

// All places and sizes are in board units, within one square.
constexpr QRectF wholeSquare(0, 0, TableCell::size, TableCell::size);
constexpr QRectF starPlace(93, 9, 38, 38);

struct LetterStyle {
    const char* face;
    int size;
    double opacity;
};

constexpr LetterStyle penStyle{"Jura-Bold", 96, 1};
constexpr LetterStyle pencilStyle{"VAG-HandWritten", 109, 0.4};
/// A little below the square's centre, to stay clear of the clue number.
constexpr QPointF letterCentre(70, 78);

/// Processor time for readying letters in a frame.
constexpr std::chrono::microseconds preparingTimePerFrame{2000};

constexpr int numberSize = 44;
constexpr QPointF numberBaseline(9.5, 42);

QFont numberFont()
{
    return Fonts::font("Arial", numberSize);
}

QPainterPath circleOutline()
{
    constexpr QPointF centre(112.22, 29.78);
    constexpr double radius = 15.56;
    constexpr double halfLine = 2.5;
    QPainterPath ring;
    ring.addEllipse(centre, radius + halfLine, radius + halfLine);
    ring.addEllipse(centre, radius - halfLine, radius - halfLine);
    return ring;
}

QRect pixelsAround(const QRectF& place, double scale)
{
    return QRectF(place.topLeft() * scale, place.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
}

/// Maps `object`, which stands at the origin, onto `area`.
QTransform covering(const DisplayObject& object, const QRectF& area)
{
    return QTransform::fromTranslate(area.x(), area.y())
        .scale(area.width() / object.width(), area.height() / object.height());
}

} // namespace

CellPainter::CellPainter(double pixelsPerSquare)
    : m_scale(pixelsPerSquare / TableCell::size)
    , m_digitWidth(QFontMetricsF(numberFont()).horizontalAdvance(u'0'))
    , m_faultBox(stampOf(Clip("language/faultbox_mc"), wholeSquare))
    , m_hintStar(stampOf(Clip("basics/hintstar_mc"), starPlace))
    , m_circle(stampOf(circleOutline()))
{
    m_eraser.setBlendMode(BlendMode::Erase);
}

void CellPainter::drawChar(const TableCell& cell, RenderTexture& target, const QRectF& square)
{
    target.drawBundled([&] {
        target.draw(m_eraser, covering(m_eraser, square));
        if (cell.isRed())
            press(m_faultBox, target, square);
        if (cell.hasLetter())
            press(letterStamp(cell), target, square);
        if (cell.isAutoSolved())
            press(m_hintStar, target, square);
    });
}

void CellPainter::drawMarks(const TableCell& cell, RenderTexture& target, const QRectF& square, bool withNumber)
{
    if (cell.nytcircleStat())
        press(m_circle, target, square);
    if (!withNumber || !cell.num())
        return;
    const QString digits = QString::number(*cell.num());
    for (int i = 0; i < digits.size(); ++i)
        press(digitStamp(digits[i]), target, square, qRound(i * m_digitWidth * m_scale));
}

void CellPainter::prepareLetters(std::span<const TableCell> cells)
{
    for (const TableCell& cell : cells) {
        const QChar letter = cell.solutionCharacter().value_or(QChar());
        if (letter.isLetter() && !m_penLetters.contains(letter) && !m_lettersToPrepare.contains(letter))
            m_lettersToPrepare += letter;
    }
    if (!m_lettersToPrepare.isEmpty() && !m_preparing.isActive())
        m_preparing = Frames::onEvery([this] { prepareSomeLetters(); }, Frames::Phase::Drawing);
}

void CellPainter::prepareSomeLetters()
{
    const auto start = threadTime();
    while (!m_lettersToPrepare.isEmpty() && threadTime() - start < preparingTimePerFrame) {
        const Stamp& stamp = letterStamp(m_lettersToPrepare.back(), false);
        m_lettersToPrepare.chop(1);
        // Handing the picture to the GPU costs more than drawing it.
        stamp.image->texture()->storage().bindForSampling(true);
    }
    if (m_lettersToPrepare.isEmpty())
        m_preparing.reset();
}

const CellPainter::Stamp& CellPainter::letterStamp(const TableCell& cell)
{
    const bool isPencil = cell.showsPencil();
    return letterStamp(isPencil ? cell.tempChar() : cell.character(), isPencil);
}

const CellPainter::Stamp& CellPainter::letterStamp(QChar letter, bool isPencil)
{
    const LetterStyle& style = isPencil ? pencilStyle : penStyle;
    Stamp& stamp = (isPencil ? m_pencilLetters : m_penLetters)[letter];
    if (!stamp.image)
        stamp = stampOf(centredOutlineOf(letter, Fonts::font(style.face, style.size)).translated(letterCentre),
                        style.opacity);
    return stamp;
}

const CellPainter::Stamp& CellPainter::digitStamp(QChar digit)
{
    Stamp& stamp = m_digits[digit];
    if (!stamp.image) {
        // A baseline between two rows of pixels would blur the feet of all digits.
        const QPointF baseline = QPointF((numberBaseline * m_scale).toPoint()) / m_scale;
        stamp = stampOf(outlineOf(digit, numberFont()).translated(baseline));
    }
    return stamp;
}

CellPainter::Stamp CellPainter::stampOf(const QPainterPath& outline, double opacity) const
{
    const QRect pixels = pixelsAround(outline.boundingRect(), m_scale);
    QImage bitmap = transparentBitmap(pixels.size());
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    painter.translate(-pixels.topLeft());
    painter.scale(m_scale, m_scale);
    painter.fillPath(outline, Qt::black);
    painter.end();
    return {std::make_shared<Image>(Texture::fromBitmap(std::move(bitmap))), pixels.topLeft()};
}

CellPainter::Stamp CellPainter::stampOf(const Clip& picture, const QRectF& place) const
{
    const QRect pixels = pixelsAround(place, m_scale);
    const QImage bitmap =
        rasterize(picture, covering(picture, place) * QTransform::fromScale(m_scale, m_scale), pixels);
    return {std::make_shared<Image>(Texture::fromBitmap(bitmap)), pixels.topLeft()};
}

void CellPainter::press(const Stamp& stamp, RenderTexture& target, const QRectF& square, int shift)
{
    const QPoint corner = (square.topLeft() * target.scale()).toPoint() + stamp.offset + QPoint(shift, 0);
    const double pixel = 1 / target.scale();
    target.draw(*stamp.image, QTransform::fromScale(pixel, pixel).translate(corner.x(), corner.y()));
}

} // namespace dozu
