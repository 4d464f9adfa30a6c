/*
 * Composes a square picture from a number in its name: a plain background, an animal over it and a
 * token on top. The number, less one, indexes both tables by remainder, so a name gives the same
 * picture each time.
 */
#include "games/dozudazodUruzez/assets/Avatars.h"

#include "platform/overlay/Bitmap.h"
#include "platform/overlay/Clip.h"

#include <QRegularExpression>

namespace dozu {
namespace {

constexpr int side = 400;

constexpr std::array animals{"owl", "fox", "cat", "bear", "rabbit", "panda", "frog", "penguin", "koala", "lion", "pig"};

struct Variant {
    QRgb background;
    const char* token;
};

/// The two tables have no common divisor in their lengths, so counting through both meets every pair once.
constexpr std::array variants{
    Variant{0xD5EAF8, "glasses"}, Variant{0xFFE9A8, "bowTie"}, Variant{0xCDEBDD, "pencil"},
    Variant{0x3F9DD9, "scarf"},   Variant{0xE4DDF3, "cap"},    Variant{0xFDBA06, "monocle"},
    Variant{0xFAD9D0, "beret"},   Variant{0x137BBD, "medal"},  Variant{0xC5CBD0, "crown"},
};

static_assert(animals.size() * variants.size() == Avatars::count);

} // namespace

QImage Avatars::picture(const QString& name)
{
    // Admits 1 to 99 without a leading zero, so the subtraction below cannot wrap.
    static const QRegularExpression pattern("^avatar([1-9][0-9]?)_$");
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    // For "avatar12_" the index is 11: animal 11 % 11 = 0 is the owl, variant 11 % 9 = 2 the
    // pencil.
    const std::size_t index = match.captured(1).toUInt() - 1;
    const Variant& variant = variants[index % variants.size()];

    QImage picture = transparentBitmap({side, side});
    // `QColor` ignores the alpha byte of a `QRgb`, so the background becomes opaque.
    picture.fill(QColor(variant.background));
    for (const char* part : {animals[index % animals.size()], variant.token}) {
        const Clip clip(QString("avatars/") + part);
        drawInto(picture, clip, QTransform::fromScale(side / clip.width(), side / clip.height()));
    }
    return picture;
}

} // namespace dozu
