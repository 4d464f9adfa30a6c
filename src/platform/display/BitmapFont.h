#pragma once

#include "platform/gpu/Texture.h"

#include <QPointF>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <optional>

namespace dozu {

/// Glyph pictures on one texture, as an AngelCode BMFont description places them. Metrics are in design units.
class BitmapFont {
public:
    struct Glyph {
        TexturePtr texture;
        QPointF offset;
        double advance = 0;

        double width() const { return texture->width(); }
    };

    /// The description counts in the texture's pixels.
    BitmapFont(TexturePtr texture, pugi::xml_node description);

    /// Fonts stay registered until shutdown.
    static void registerFont(const QString& name, std::shared_ptr<BitmapFont> font);
    static void registerCombined(const QString& name, const QString& regular, const QString& bold);
    /// Throws `std::logic_error` for an unknown name.
    static const BitmapFont& named(const QString& name);

    double size() const;
    double lineHeight() const;

    /// Null for a character that the font lacks.
    const Glyph* glyph(QChar character) const;

    /// Asked once for each character that the description lacks, so that outside text loses no letter.
    void setMissingGlyphSource(std::function<std::optional<Glyph>(QChar)> source);
};

} // namespace dozu
