#pragma once

#include "platform/gpu/MaxRectsPacker.h"
#include "platform/gpu/RenderTexture.h"

#include <optional>

namespace dozu {

/// Hands out room on a few large render textures, so that the overview draws from a handful of textures however many
/// clues there are. A full page is followed by a new one, as large as it has to be.
class CluePages {
public:
    struct Region {
        /// The left part of the region, or all of it.
        TexturePtr texture(std::optional<double> width = {}) const;

        /// The regions keep their pages alive.
        std::shared_ptr<RenderTexture> page;
        QRectF rect;
    };

    /// `scale` is in pixels per design unit.
    explicit CluePages(double scale);

    /// An empty region that begins on a whole pixel.
    Region allocate(QSizeF size);

private:
    void openPage(QSize leastPixels);

    double m_scale;
    std::shared_ptr<RenderTexture> m_page;
    MaxRectsPacker m_packer{{}};
};

} // namespace dozu
