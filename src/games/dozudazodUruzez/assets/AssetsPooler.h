#pragma once

#include "platform/gpu/Texture.h"

#include <QString>

#include <pugixml.hpp>

namespace dozu {

class Sprite;

/// The registry of texture atlases. Registering a reference again replaces its atlas.
class AssetsPooler {
public:
    /// Empties the registry.
    AssetsPooler();

    /// Rasterises the named children of `container` into one atlas, at the device's resolution.
    static void addContainer(const Sprite& container, const QString& reference, bool mipmap = false,
                             bool is16bit = true);

    /// Registers a finished page of `scale` pixels per design unit.
    static void addBitmapData(QImage bitmap, pugi::xml_node description, const QString& reference, double scale = 1);

    static bool hasAtlas(const QString& reference);

    /// The first texture of the atlas whose name begins with `name`. Asking for one that does not exist is a
    /// programming error and throws `std::logic_error`.
    static TexturePtr giveMeTexture(const QString& name, const QString& reference);
};

} // namespace dozu
