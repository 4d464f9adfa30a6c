#pragma once

#include "platform/gpu/QuadBatch.h"

namespace dozu {

/// The quads of one frame, bottom first. Comparing two frames tells which pixels have to be drawn again.
class DrawList {
public:
    struct Entry {
        QuadBatch::Material material;
        QuadBatch::Corners corners;
        std::uint64_t textureRevision = 0;
        QRect touched; ///< Every pixel that the quad may change.
        QRect hidden;  ///< The pixels in which nothing beneath it shows.

        bool operator==(const Entry&) const = default;
    };

    void clear() { m_entries.clear(); }
    void add(const Entry& entry);

    /// Covers every pixel in which the two frames differ.
    QRect differenceFrom(const DrawList& other) const;

    /// Draws what can be seen within `area`.
    void replay(QuadBatch& batch, const QRect& area) const;
    /// From here on the list serves for comparing only.
    void releaseTextures() { m_textures.clear(); }

private:
    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<TextureStorage>> m_textures;
};

} // namespace dozu
