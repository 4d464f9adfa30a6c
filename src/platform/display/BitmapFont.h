#pragma once

#include "platform/gpu/Texture.h"

#include <QPointF>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <unordered_map>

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

    /// What a name stands for. Only a combined font has a bold face.
    struct Faces {
        std::shared_ptr<const BitmapFont> regular;
        std::shared_ptr<const BitmapFont> bold;
    };

    /// `description` is the `font` element; it counts in the texture's pixels.
    BitmapFont(TexturePtr texture, pugi::xml_node description);

    /// Fonts stay registered until shutdown.
    static void registerFont(const QString& name, std::shared_ptr<BitmapFont> font);
    static void registerCombined(const QString& name, const QString& regular, const QString& bold);
    /// Throws `std::logic_error` for an unknown name.
    static const BitmapFont& named(const QString& name);
    static const Faces& facesNamed(const QString& name);

    double size() const { return m_size; }
    double lineHeight() const { return m_lineHeight; }

    /// Null for a character that the font lacks.
    const Glyph* glyph(QChar character) const;

    /// Asked once for each character that the description lacks, so that outside text loses no letter.
    void setMissingGlyphSource(std::function<std::optional<Glyph>(QChar)> source);

private:
    double m_size = 0;
    double m_lineHeight = 0;
    mutable std::unordered_map<char16_t, std::optional<Glyph>> m_glyphs;
    std::function<std::optional<Glyph>(QChar)> m_missingGlyphSource;
};

} // namespace dozu
