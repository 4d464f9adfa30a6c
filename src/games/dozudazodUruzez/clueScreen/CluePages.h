#pragma once

#include "platform/gpu/MaxRectsPacker.h"
#include "platform/gpu/RenderTexture.h"

#include <optional>
#include <vector>

namespace dozu {

/// Hands out room on a few large render textures, so that the overview draws from a handful of textures however many
/// clues there are. A full page is followed by a new one, as large as it has to be.
class CluePages {
public:
    /// The pages of one overview, in the order made. Drawing the overview anew takes them again before it makes more.
    using Pages = std::vector<std::shared_ptr<RenderTexture>>;

    struct Region {
        /// The left part of the region, or all of it.
        TexturePtr texture(std::optional<double> width = {}) const;

        /// The regions keep their pages alive.
        std::shared_ptr<RenderTexture> page;
        QRectF rect;
    };

    /// `scale` is in pixels per design unit. `pages` keeps what this makes, and lends what it has.
    CluePages(double scale, Pages& pages);

    /// An empty region that begins on a whole pixel.
    Region allocate(QSizeF size);

private:
    void openPage(QSize leastPixels);

    double m_scale;
    Pages& m_pages;
    std::shared_ptr<RenderTexture> m_page;
    MaxRectsPacker m_packer{{}};
};

} // namespace dozu
