/*
 * Builds the bubble that shows a key's letter, choosing its picture by the key's place and lining
 * the bubble up with the key. It starts hidden, and `show` reveals it.
 */
#include "games/dozudazodUruzez/keyboard/Infokey.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace dozu {
namespace {

/// Where the centred bubble covers its key.
constexpr QRectF keyRectangle{QPointF(51, 215), QPointF(120, 280)};
constexpr double edgeShift = 27;
constexpr QSizeF letterBox{125, 120};
constexpr QPointF letterOffset{-2, 15};

struct Look {
    const char* picture;
    double shift;
};

Look lookOf(Infokey::Shape shape)
{
    if (shape == Infokey::Shape::LeftEdge)
        return {"infokeyL_mc", -edgeShift};
    if (shape == Infokey::Shape::RightEdge)
        return {"infokeyR_mc", edgeShift};
    return {"infokey_mc", 0};
}

} // namespace

Infokey::Infokey(Shape shape, QChar letter, QPointF keyCentre)
    : m_letter(letter)
{
    const Look look = lookOf(shape);
    const auto bubble = add<Image>(AssetsPooler::giveMeTexture(look.picture, "basics"));
    const auto text = add<TextField>(letterBox.width(), letterBox.height(), letter, TextStyle{.font = "Arial"});
    text->setPosition(QPointF((bubble->width() - letterBox.width()) / 2, 0) + letterOffset);
    // The key lies at (85.5, 247.5) in the middle bubble. At the left edge the shift of -27 makes
    // that 58.5, so the bubble sits 27 further right.
    setPosition(keyCentre - keyRectangle.translated(look.shift, 0).center());
    setTouchable(false);
    hide();
}

void Infokey::show()
{
    // Showing a bubble that is already visible makes no second click.
    if (!isVisible())
        Sounds::playClick();
    setVisible(true);
}

} // namespace dozu
