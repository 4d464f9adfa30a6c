/*
 * Lays out one clue as a row and switches its marks. The constructor measures the wrapped text
 * first, since the resulting height sizes the background and both bands, then stacks the children
 * from back to front: background, bands, separator, text, stroke. After that the geometry stays
 * fixed; the setters fade a band, recolour the texts or show the stroke.
 */
#include "games/dozudazodUruzez/menu/MenuRow.h"

#include "common/hyphenator/Hyphenator.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/display/Image.h"

namespace dozu {
namespace {

/// The text layer counts in units of its own and is shown this much larger.
constexpr double scalee = 1.6;
constexpr double layerMargin = 14;
constexpr double layerTop = 8;
constexpr double layerPadding = 2;

constexpr double fontSize = 14;
constexpr double leading = 5;
constexpr QRectF numberBox{4, 0, 45, 22};
constexpr double textPadding = 6;
constexpr double unboundedHeight = 1e6;
constexpr int lettersAroundBreak = 2;

constexpr QRgb markedTextColor = 0x050505;
constexpr QRgb unmarkedTextColor = 0x494949;
constexpr QRgb blueBandColor = 0xB5DBF3;
constexpr QRgb greyBandColor = 0xDDE1E5;
constexpr double separatorAlpha = 0.1;
constexpr double backgroundOverhang = 5.5;
constexpr double weakBandAlpha = 0.9;
constexpr double fadeSeconds = 0.3;

/// The number and the text make room for each other according to the number's digits.
struct NumberLayout {
    double textLeft;
    double textMargins;
    const char* stroke;
    QPointF strokePlace;
    std::optional<double> strokeWidth;
    double numberWidth = numberBox.width();
};

// The text values are in units of the text layer, but the stroke is a child of the row itself, so
// its extra width is multiplied by `scalee`. Clue 12345 has two digits beyond the third, 16 more
// units: text at 51, margins of 73, a number box of 61 and a stroke 70.6 wide.
NumberLayout layoutFor(int number)
{
    if (number < 10)
        return {27, 42, "durchstrichKurz_mc", {3, 17}, std::nullopt};
    if (number < 100)
        return {27, 42, "durchstrichBreit_mc", {3, 16}, 34};
    // The largest grids number their clues into the tens of thousands: each digit beyond the third takes as much
    // more room as the third took.
    constexpr double digitWidth = 8;
    const double beyond = digitWidth * static_cast<double>(QString::number(number).size() - 3);
    return {35 + beyond, 57 + beyond, "durchstrichBreit_mc", {3, 16}, 45 + beyond * scalee, numberBox.width() + beyond};
}

/// The hyphenator of the puzzle language that the list screen shows.
const Hyphenator& presentHyphenator()
{
    const QString language = AppShell::sp().puzzleHandler().myLanguage();
    // A language not met before gets an empty entry here, which the check below fills, so its
    // table is loaded once and reused by later rows.
    auto& hyphenator = AppShell::hyphenators()[language];
    if (!hyphenator) {
        hyphenator = std::make_shared<Hyphenator>();
        hyphenator->loadTable(language);
    }
    return *hyphenator;
}

QString hyphenated(const QString& clue)
{
    const Hyphenator& hyphenator = presentHyphenator();
    // Empty tokens are kept, so double spaces survive the join.
    QStringList tokens = clue.split(' ');
    for (QString& token : tokens)
        token = hyphenator.hyphenate2(token, lettersAroundBreak, lettersAroundBreak);
    return tokens.join(' ');
}

TextStyle styleIn(const QString& font)
{
    return {font, fontSize, unmarkedTextColor, HAlign::Left, VAlign::Top, leading};
}

} // namespace

MenuRow::MenuRow(double width, std::shared_ptr<const Word> word)
    : m_word(std::move(word))
{
    // Dividing by `scalee` turns the column's width into layer units. A column of 320 gives a text
    // layer of 186 and, with the overhang, a row of 306.4.
    const double layerWidth = width / scalee - layerMargin;
    const SpritePtr textLayer = makeTextLayer(layerWidth);
    // `makeTextLayer` has to run before this, as it creates `m_text`. The number box sets the
    // least height: (22 + 2) * 1.6 = 38.4.
    m_height = (std::max(numberBox.height(), m_text->height()) + layerPadding) * scalee;

    const double rowWidth = (layerWidth + backgroundOverhang) * scalee;
    add<Quad>(rowWidth, m_height);
    addBand(m_greyBand, rowWidth, greyBandColor);
    addBand(m_blueBand, rowWidth, blueBandColor);
    const auto separator = add<Quad>(rowWidth, 1, markedTextColor);
    separator->setY(m_height - 1);
    separator->setAlpha(separatorAlpha);
    addChild(textLayer);
    addStroke();
}

SpritePtr MenuRow::makeTextLayer(double layerWidth)
{
    const NumberLayout layout = layoutFor(m_word->no());
    const auto layer = std::make_shared<Sprite>();
    layer->setScale(scalee);
    layer->setY(layerTop);
    layer->setTouchable(false);

    m_number = layer->add<TextField>(layout.numberWidth, numberBox.height(), QString::number(m_word->no()) + '.',
                                     styleIn("Second"));
    m_number->setPosition(numberBox.topLeft());

    // The field starts far taller than a clue needs, so that the wrapped text can be measured
    // whole, and then shrinks to it.
    m_text = layer->add<TextField>(layerWidth - layout.textMargins, unboundedHeight, hyphenated(m_word->info()),
                                   styleIn("Aria2"));
    m_text->setX(layout.textLeft);
    m_text->setHeight(m_text->textBounds().height() + textPadding);
    return layer;
}

void MenuRow::addBand(Band& band, double width, QRgb color)
{
    band.quad = add<Quad>(width, m_height, color);
    band.quad->setAlpha(0);
    band.quad->setVisible(false);
}

void MenuRow::addStroke()
{
    const NumberLayout layout = layoutFor(m_word->no());
    m_stroke = add<Image>(AssetsPooler::giveMeTexture(layout.stroke, "basics"));
    m_stroke->setPosition(layout.strokePlace);
    if (layout.strokeWidth)
        m_stroke->setWidth(*layout.strokeWidth);
    m_stroke->setVisible(false);
}

void MenuRow::setRedMarker(bool selected)
{
    // Repeating the present state returns early, so a running fade is not restarted.
    if (std::exchange(m_isSelected, selected) == selected)
        return;
    m_blueBand.fadeTo(selected ? 1 : 0);
    recolorText();
}

void MenuRow::setCrossing(Crossing crossing)
{
    if (std::exchange(m_crossing, crossing) == crossing)
        return;
    m_greyBand.fadeTo(crossing == Crossing::AtCursor ? 1 : crossing == Crossing::Elsewhere ? weakBandAlpha : 0);
    recolorText();
}

void MenuRow::recolorText()
{
    // The two marks are independent: the text stays dark until both are gone.
    const QRgb color = m_isSelected || m_crossing != Crossing::None ? markedTextColor : unmarkedTextColor;
    m_number->setColor(color);
    m_text->setColor(color);
}

// Starts from the present alpha, so a fade reversed halfway turns back without a jump. The quad is
// shown at once and hidden only when a fade to zero ends. The callbacks keep `this`, so the band
// must not move in memory while the tween runs.
void MenuRow::Band::fadeTo(double alpha)
{
    quad->setVisible(true);
    fade.start({.from = quad->alpha(),
                .to = alpha,
                .seconds = fadeSeconds,
                .onChange = [this](double value) { quad->setAlpha(value); },
                .onFinish = [this, alpha] { quad->setVisible(alpha > 0); }});
}

} // namespace dozu
