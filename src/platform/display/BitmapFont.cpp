/*
 * Reads a font's measures and glyphs from an XML description and its texture, and keeps the fonts
 * by name in a registry shared by the whole class. A name stands for a set of faces:
 * `registerFont` fills the regular one alone, and `registerCombined` joins the regular faces of
 * two names. A character that the description lacks is asked of the missing-glyph source, and the
 * answer is remembered.
 */
#include "platform/display/BitmapFont.h"

#include "platform/events/Lifetime.h"

#include <map>
#include <stdexcept>

namespace dozu {
namespace {

ClassWide<std::map<QString, BitmapFont::Faces>> registry;

} // namespace

BitmapFont::BitmapFont(TexturePtr texture, pugi::xml_node description)
{
    // At a texture scale of 2, an `xadvance` of 30 becomes 15.
    const auto units = [&](pugi::xml_node node, const char* name) {
        return node.attribute(name).as_double() / texture->scale();
    };
    m_size = units(description.child("info"), "size");
    m_lineHeight = units(description.child("common"), "lineHeight");
    // A missing node or attribute reads as 0, so it is caught here too.
    if (m_size <= 0)
        throw std::logic_error("A bitmap font's description gives no size");

    for (const pugi::xml_node entry : description.child("chars").children("char")) {
        const QRectF region(units(entry, "x"), units(entry, "y"), units(entry, "width"), units(entry, "height"));
        m_glyphs[static_cast<char16_t>(entry.attribute("id").as_uint())] =
            Glyph{Texture::fromRegion(texture, region),
                  {units(entry, "xoffset"), units(entry, "yoffset")},
                  units(entry, "xadvance")};
    }
}

void BitmapFont::registerFont(const QString& name, std::shared_ptr<BitmapFont> font)
{
    (*registry)[name] = {.regular = std::move(font)};
}

// Both fonts must be registered first, as looking up an unknown name throws.
void BitmapFont::registerCombined(const QString& name, const QString& regular, const QString& bold)
{
    (*registry)[name] = {facesNamed(regular).regular, facesNamed(bold).regular};
}

const BitmapFont& BitmapFont::named(const QString& name)
{
    return *facesNamed(name).regular;
}

const BitmapFont::Faces& BitmapFont::facesNamed(const QString& name)
{
    const auto entry = registry->find(name);
    if (entry == registry->end())
        throw std::logic_error("No bitmap font is registered as \"" + name.toStdString() + '"');
    return entry->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(QChar character) const
{
    auto entry = m_glyphs.find(character.unicode());
    if (entry == m_glyphs.end()) {
        // A surrogate is only half of a character, so the source is not asked for it.
        if (!m_missingGlyphSource || character.isSurrogate())
            return nullptr;
        // An empty answer is stored as well, so the source is asked once for each character.
        entry = m_glyphs.emplace(character.unicode(), m_missingGlyphSource(character)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

// Characters that an earlier source has answered keep that answer.
void BitmapFont::setMissingGlyphSource(std::function<std::optional<Glyph>(QChar)> source)
{
    m_missingGlyphSource = std::move(source);
}

} // namespace dozu
