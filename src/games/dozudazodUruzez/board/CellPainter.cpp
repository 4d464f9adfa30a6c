/*
 * Draws letters, clue numbers and marks into a texture by way of stamps: bitmaps made once at the
 * board's pixel scale and then placed on whole pixels. A single changed square goes through
 * `drawChar`, which erases it first, while many squares are gathered in `Presses` and drawn
 * sorted. Letter stamps are made on demand, but `prepareLetters` queues the likely ones so that
 * later frames make them bit by bit. Stamps are not resized when drawn, so the painter fits only
 * targets whose squares have the pixel size it was built for.
 */
#include "games/dozudazodUruzez/board/CellPainter.h"

#include "common/ui/LetterOutline.h"
#include "games/dozudazodUruzez/board/rules/TableCell.h"
#include "games/dozudazodUruzez/keyboard/KeyLayout.h"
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
/// What letters that may never be typed may take of the GPU's memory: the keyboard's letters in pen and pencil take
/// 0.14 MB on a 21 x 21 board and 2 MB on a 5 x 5, whose squares have eighteen times as many pixels.
constexpr std::int64_t bytesForGuesses = 2'000'000;
constexpr int bytesPerPixel = 4;

constexpr int numberSize = 44;
constexpr QPointF numberBaseline(9.5, 42);

// Both the digit stamps and the width that spaces them come from this font; if they differed, the
// digits of a number would overlap or drift apart.
QFont numberFont()
{
    return Fonts::font("Arial", numberSize);
}

// The path's default odd-even filling leaves the inner ellipse empty, so the two radii, 18.06 and
// 13.06, give a ring 5 units thick. With winding fill it would be a solid disc.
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
    // Rounds outwards and adds a pixel on each side for soft edges. The star's place at a scale of
    // 0.5 runs from (46.5, 4.5) to (65.5, 23.5), which becomes a 22 x 22 bitmap at (45, 3).
    return QRectF(place.topLeft() * scale, place.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
}

/// Maps `object`, which stands at the origin, onto `area`.
QTransform covering(const DisplayObject& object, const QRectF& area)
{
    // Qt applies the operation added last first: the object is scaled at the origin, then moved to
    // the area.
    return QTransform::fromTranslate(area.x(), area.y())
        .scale(area.width() / object.width(), area.height() / object.height());
}

} // namespace

// `stampOf` reads `m_scale`, so the class must declare `m_scale` ahead of the stamps, as members
// are initialised in the order of their declaration.
CellPainter::CellPainter(double pixelsPerSquare)
    : m_scale(pixelsPerSquare / TableCell::size)
    , m_digitWidth(QFontMetricsF(numberFont()).horizontalAdvance(u'0'))
    , m_faultBox(stampOf(Clip("language/faultbox_mc"), wholeSquare))
    , m_hintStar(stampOf(Clip("basics/hintstar_mc"), starPlace))
    , m_circle(stampOf(circleOutline()))
    , m_bytesForGuesses(bytesForGuesses)
{
    m_eraser.setBlendMode(BlendMode::Erase);
}

void CellPainter::drawChar(const TableCell& cell, RenderTexture& target, const QRectF& square)
{
    target.drawBundled([&] {
        // Erasing the whole square is what clears a deleted letter. It also keeps a redrawn pencil
        // letter from darkening: 0.4 laid over 0.4 would come to 0.64.
        target.draw(m_eraser, covering(m_eraser, square));
        if (cell.isRed())
            press(m_faultBox, target, square);
        if (cell.hasLetter())
            press(letterStamp(cell), target, square);
        if (cell.isAutoSolved())
            press(m_hintStar, target, square);
    });
}

void CellPainter::drawChars(std::span<const TableCell> cells, RenderTexture& target, const Placement& squareOf)
{
    // The order of the names is the order of drawing, from the bottom up. Nothing is erased here,
    // so the squares should hold no letters yet.
    enum Layer { faultBox, letter, hintStar };
    Presses presses(target);
    for (const TableCell& cell : cells) {
        if (cell.isBlack() || !cell.hasLetter())
            continue;
        const QRectF square = squareOf(cell.pos());
        if (cell.isRed())
            presses.add(m_faultBox, square, faultBox);
        presses.add(letterStamp(cell), square, letter);
        if (cell.isAutoSolved())
            presses.add(m_hintStar, square, hintStar);
    }
    presses.press();
}

void CellPainter::drawMarks(std::span<const TableCell> cells, RenderTexture& target, const Placement& squareOf,
                            bool withNumbers)
{
    enum Layer { circle, number };
    Presses presses(target);
    for (const TableCell& cell : cells) {
        const QRectF square = squareOf(cell.pos());
        if (cell.nytcircleStat())
            presses.add(m_circle, square, circle);
        if (!withNumbers || !cell.num())
            continue;
        const QString digits = QString::number(*cell.num());
        // Multiplied before rounding, so that errors don't add up: with digits 24.5 units wide and
        // a scale of 0.5, the second digit moves by 12 pixels and the third by 25, not 24.
        for (int i = 0; i < digits.size(); ++i)
            presses.add(digitStamp(digits[i]), square, number, qRound(i * m_digitWidth * m_scale));
    }
    presses.press();
}

void CellPainter::Presses::add(const Stamp& stamp, const QRectF& square, int layer, int shift)
{
    // Only the stamp's address is kept, so the containers of stamps must not move their elements
    // when a later cell adds a new one.
    m_presses.push_back({layer, &stamp, cornerOf(stamp, m_target, square, shift)});
}

void CellPainter::Presses::press()
{
    // Brings equal stamps together within each layer. Different stamps of one layer follow their
    // addresses, so a layer may only hold stamps whose order among themselves doesn't matter.
    std::ranges::stable_sort(m_presses, {}, [](const Press& press) { return std::pair(press.layer, press.stamp); });
    const double pixel = 1 / m_target.scale();
    m_target.drawBundled([&] {
        for (const Press& press : m_presses) {
            m_target.draw(*press.stamp->image,
                          QTransform::fromScale(pixel, pixel).translate(press.corner.x(), press.corner.y()));
        }
    });
}

void CellPainter::prepareLetters(std::span<const TableCell> cells)
{
    // Gathers each letter of the solution once. If no cell knows its solution, the whole keyboard
    // is queued instead, as guesses that count against the memory allowance. The letters are kept
    // for `letterStamp`, which queues them in pencil when the first pencil letter appears.
    m_likelyLetters.clear();
    for (const TableCell& cell : cells) {
        const QChar letter = cell.solutionCharacter().value_or(QChar());
        if (letter.isLetter() && !m_likelyLetters.contains(letter))
            m_likelyLetters += letter;
    }
    const bool hasSolution = !m_likelyLetters.isEmpty();
    if (!hasSolution)
        m_likelyLetters = keyLayout::letters(keyLayout::Arrangement::Qwerty);
    prepare(m_likelyLetters, {.isPencil = false, .isGuess = !hasSolution});
}

void CellPainter::prepare(const QString& letters, LetterToPrepare style)
{
    // New letters go in reversed at the front, so older requests are served first: with A next and
    // then B, asking for C and D leaves D, C, B, A, worked from the right.
    std::vector<LetterToPrepare> wanted;
    for (const QChar letter : letters) {
        style.letter = letter;
        if (!isPrepared(style))
            wanted.push_back(style);
    }
    // The queue is worked from its end.
    m_lettersToPrepare.insert(m_lettersToPrepare.begin(), wanted.rbegin(), wanted.rend());
    if (m_lettersToPrepare.empty() || m_preparing.isActive())
        return;
    // The frame that asks, such as one that shows a typed letter, keeps its time to itself.
    m_preparing = Frames::onEvery(
        [this, isFirstFrame = true]() mutable {
            if (!std::exchange(isFirstFrame, false))
                prepareSomeLetters();
        },
        Frames::Phase::Drawing);
}

bool CellPainter::isPrepared(const LetterToPrepare& letter) const
{
    // A queued letter counts as prepared. `isGuess` is not compared, so a letter that already
    // waits keeps the standing of its first request.
    const auto same = [&letter](const LetterToPrepare& other) {
        return other.letter == letter.letter && other.isPencil == letter.isPencil;
    };
    return (letter.isPencil ? m_pencilLetters : m_penLetters).contains(letter.letter) ||
           std::ranges::any_of(m_lettersToPrepare, same);
}

void CellPainter::prepareSomeLetters()
{
    const auto start = threadTime();
    // The time is checked between letters only, so the last one may run past the limit.
    while (!m_lettersToPrepare.empty() && threadTime() - start < preparingTimePerFrame) {
        const LetterToPrepare next = m_lettersToPrepare.back();
        m_lettersToPrepare.pop_back();
        // Pen and pencil guesses share one allowance. A stamp of 100 x 100 pixels takes 40,000
        // bytes, so fifty of them use it up; further guesses are dropped and made only when they
        // are drawn.
        if (next.isGuess && m_bytesForGuesses <= 0)
            continue;
        const Stamp& stamp = letterStamp(next.letter, next.isPencil);
        TextureStorage& storage = stamp.image->texture()->storage();
        if (next.isGuess)
            m_bytesForGuesses -= std::int64_t{bytesPerPixel} * storage.size().width() * storage.size().height();
        // Handing the picture to the GPU costs more than drawing it.
        storage.bindForSampling(true);
    }
    // Comes last, as it ends the callback that this runs in. The next `prepare` that leaves
    // letters waiting starts another.
    if (m_lettersToPrepare.empty())
        m_preparing.reset();
}

const CellPainter::Stamp& CellPainter::letterStamp(const TableCell& cell)
{
    const bool isPencil = cell.showsPencil();
    // Most players never write in pencil; one who does goes on.
    if (isPencil && m_pencilLetters.empty())
        prepare(m_likelyLetters, {.isPencil = true, .isGuess = true});
    return letterStamp(isPencil ? cell.tempChar() : cell.character(), isPencil);
}

const CellPainter::Stamp& CellPainter::letterStamp(QChar letter, bool isPencil)
{
    const LetterStyle& style = isPencil ? pencilStyle : penStyle;
    // The lookup adds an empty stamp for a new letter, and the missing image shows that it is
    // still to be drawn.
    Stamp& stamp = (isPencil ? m_pencilLetters : m_penLetters)[letter];
    if (!stamp.image)
        stamp = stampOf(centredOutlineOf(letter, Fonts::font(style.face, style.size)).translated(letterCentre),
                        style.opacity);
    return stamp;
}

const CellPainter::Stamp& CellPainter::digitStamp(QChar digit)
{
    // The baseline is rounded in pixels and turned back into board units: at a scale of 0.3 its
    // height of 42 lies at 12.6 pixels, which becomes 13.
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
    // Set before the scaling, so that the shift is in pixels and puts the bitmap's corner at the
    // origin.
    painter.translate(-pixels.topLeft());
    painter.scale(m_scale, m_scale);
    painter.fillPath(outline, Qt::black);
    // The painter must let go of the bitmap before it is moved into the texture.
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

QPoint CellPainter::cornerOf(const Stamp& stamp, const RenderTexture& target, const QRectF& square, int shift)
{
    // The square's corner is rounded before the whole-pixel offset is added, so a stamp sits alike
    // in every square. A corner at (20.6, 41.2) pixels with an offset of (3, 4) and a shift of 12
    // gives (36, 45).
    return (square.topLeft() * target.scale()).toPoint() + stamp.offset + QPoint(shift, 0);
}

void CellPainter::press(const Stamp& stamp, RenderTexture& target, const QRectF& square)
{
    const QPoint corner = cornerOf(stamp, target, square);
    // Cancels the target's own scale, so that one pixel of the stamp falls on one pixel of the
    // target and stays sharp.
    const double pixel = 1 / target.scale();
    target.draw(*stamp.image, QTransform::fromScale(pixel, pixel).translate(corner.x(), corner.y()));
}

} // namespace dozu
