#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"

#include <vector>

namespace dozu {

/// A text broken into lines and aligned in a box, by the rules that `TextField` states.
class GlyphLayout {
public:
    struct PlacedGlyph {
        const Texture* texture;
        QRectF rect;
    };

    GlyphLayout(const QString& text, const TextStyle& style, QSizeF box, bool shrinkToFit);

    /// Those that show, grouped by texture so that a text of two faces takes two draw calls.
    const std::vector<PlacedGlyph>& glyphs() const { return m_glyphs; }
    QRectF bounds() const { return m_bounds; }
    int lineCount() const { return m_lineCount; }

private:
    BitmapFont::Faces m_faces;
    std::vector<PlacedGlyph> m_glyphs;
    QRectF m_bounds;
    int m_lineCount = 0;
};

} // namespace dozu
