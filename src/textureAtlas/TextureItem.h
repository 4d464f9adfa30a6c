#pragma once

#include <QImage>
#include <QString>

namespace dozu {

/// One drawn piece of a page that is being built.
struct TextureItem {
    QImage graphic;
    /// The piece's name in the atlas, or a glyph's character code.
    QString textureName;
    /// The exact size in pixels; the bitmap is this rounded up.
    QSizeF size;
    /// The packed place on the page.
    QPoint position;
};

} // namespace dozu
