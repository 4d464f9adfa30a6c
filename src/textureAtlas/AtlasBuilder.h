#pragma once

#include "platform/gpu/TextureAtlas.h"

#include <QRect>

namespace dozu {

class DisplayObject;
class Label;
class Sprite;

/// Turns vector pictures and outline fonts into texture pages. Sizes are in design units; the `scale` of a build
/// gives the pixels per unit. A piece that does not fit its page throws `std::length_error`.
class AtlasBuilder {
public:
    static inline double DEFAULT_CANVAS_WIDTH = 2048;
    static inline double DEFAULT_CANVAS_HEIGHT = 2048;

    /// A drawn page with its `TextureAtlas` description, which counts in pixels.
    struct Sheet {
        QImage bitmap;
        pugi::xml_document description;
    };

    /// One piece per named child of the container, called by that name followed by "_00000".
    static Sheet drawSheet(const Sprite& container, double scale);
    static std::unique_ptr<TextureAtlas> fromClipContainer(const Sprite& container, TextureOptions options);

    /// Registers a white bitmap font of `chars` under `fontCustomID`, or under the family's name when that is empty.
    /// Other characters are drawn one by one when a text first needs them.
    static void bitmapFontFromString(const QString& chars, const QString& fontFamily, double fontSize = 12,
                                     bool bold = false, bool italic = false, double charMarginX = 0,
                                     const QString& fontCustomID = {}, double scale = 1);
    /// The same from a field whose text is the character set.
    static void bitmapFontFromTextField(const Label& field, double charMarginX, const QString& fontCustomID,
                                        double scale = 1);

    /// The whole-unit rectangle, in the parent's space, that a drawing of `clip` and its filters must cover. All but
    /// text get a border of one unit.
    static QRect getRealBounds(const DisplayObject& clip, bool isText = false);
};

} // namespace dozu
