#pragma once

#include "platform/gpu/Texture.h"

#include <QStringList>

#include <pugixml.hpp>

#include <vector>

namespace dozu {

/// Named regions of one texture.
class TextureAtlas {
public:
    /// `description` is a `TextureAtlas` element with `SubTexture` children, counting in the texture's pixels.
    TextureAtlas(TexturePtr texture, pugi::xml_node description);

    /// The first texture whose name begins with `prefix`, in the order of the lower-cased names; null when none.
    TexturePtr firstTexture(const QString& prefix) const;

    QStringList names() const;

private:
    struct Piece {
        QString name;
        TexturePtr texture;
    };

    std::vector<Piece> m_pieces;
};

} // namespace dozu
