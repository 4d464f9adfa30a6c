/*
 * Records the quads of a frame, finds the area in which it differs from another frame and redraws
 * just that area. The entries have bare texture pointers and `add` keeps the textures alive, so
 * `replay` has to come before `releaseTextures`.
 */
#include "platform/gpu/DrawList.h"

#include "platform/gpu/TextureStorage.h"

#include <span>

namespace dozu {

void DrawList::add(const Entry& entry)
{
    TextureStorage* texture = entry.material.texture;
    if (texture && (m_textures.empty() || m_textures.back().get() != texture))
        m_textures.push_back(texture->shared_from_this());
    m_entries.push_back(entry);
}

QRect DrawList::differenceFrom(const DrawList& other) const
{
    std::span longer(m_entries);
    std::span shorter(other.m_entries);
    if (longer.size() < shorter.size())
        std::swap(longer, shorter);
    // Taking off the common top keeps an insertion small: A B C against A X B C leaves A against A
    // X, and only X counts. Otherwise the entries above X would differ as well.
    while (!shorter.empty() && longer.back() == shorter.back()) {
        longer = longer.first(longer.size() - 1);
        shorter = shorter.first(shorter.size() - 1);
    }

    QRect difference;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        if (i >= shorter.size())
            difference |= longer[i].touched;
        else if (longer[i] != shorter[i])
            difference |= longer[i].touched | shorter[i].touched;
    }
    return difference;
}

void DrawList::replay(QuadBatch& batch, const QRect& area) const
{
    std::size_t lowestSeen = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // The topmost entry that hides the whole area makes those beneath it needless.
        if (m_entries[i].hidden.contains(area))
            lowestSeen = i;
    }
    for (const Entry& entry : std::span(m_entries).subspan(lowestSeen)) {
        if (!entry.touched.intersects(area))
            continue;
        QuadBatch::Material material = entry.material;
        material.clip &= area;
        batch.add(material, entry.corners);
    }
    batch.flush();
}

} // namespace dozu
