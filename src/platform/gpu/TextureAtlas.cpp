/*
 * Cuts one texture into named regions as an XML description lists them, and looks them up by the
 * start of their names.
 */
#include "platform/gpu/TextureAtlas.h"

namespace dozu {

TextureAtlas::TextureAtlas(TexturePtr texture, pugi::xml_node description)
{
    for (const pugi::xml_node piece : description.children("SubTexture")) {
        // Dividing by the scale turns pixels into design units: x="64" at scale 2 becomes 32.
        const auto units = [&](const char* name) { return piece.attribute(name).as_double() / texture->scale(); };
        const QRectF region(units("x"), units("y"), units("width"), units("height"));
        // Missing attributes read as zero, so a piece without frame attributes gets an empty
        // frame, which is passed on as none.
        const QRectF frame(units("frameX"), units("frameY"), units("frameWidth"), units("frameHeight"));
        m_pieces.push_back(
            {QString::fromUtf8(piece.attribute("name").value()),
             Texture::fromRegion(texture, region, frame.isEmpty() ? std::nullopt : std::optional(frame))});
    }
    std::ranges::stable_sort(m_pieces, {}, [](const Piece& piece) { return piece.name.toLower(); });
}

TexturePtr TextureAtlas::firstTexture(const QString& prefix) const
{
    // Only the order ignores case; the prefix itself must match exactly.
    const auto found =
        std::ranges::find_if(m_pieces, [&](const Piece& piece) { return piece.name.startsWith(prefix); });
    return found == m_pieces.end() ? nullptr : found->texture;
}

QStringList TextureAtlas::names() const
{
    QStringList names;
    for (const Piece& piece : m_pieces)
        names.append(piece.name);
    return names;
}

} // namespace dozu
