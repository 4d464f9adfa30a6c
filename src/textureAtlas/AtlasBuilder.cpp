/*
 * Turns display objects and characters into packed textures with an XML description. Both the
 * sheet and the font path draw their pieces into separate images, let pack give each a position,
 * copy them onto one page with drawPage, and describe the result. They share the list of
 * TextureItem: pack has to fill in the positions before drawPage and the descriptions read them,
 * and drawPage empties the images. The font path ends by registering the font, together with a
 * source that draws glyphs it lacks.
 */
#include "textureAtlas/AtlasBuilder.h"

#include "platform/codec/Xml.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/MaxRectsPacker.h"
#include "platform/overlay/Bitmap.h"
#include "platform/overlay/Label.h"
#include "textureAtlas/TextureItem.h"

#include <QPainter>

#include <cmath>

namespace dozu {
namespace {

constexpr int gapBetweenPieces = 2;
// Smaller mipmap levels average neighbouring pixels, so the pieces need more room between them: 8
// pixels are still 1 at an eighth of the size.
constexpr int gapBetweenMipmappedPieces = 8;

TextureItem drawPiece(const QString& name, const DisplayObject& clip, const QRect& area, double scale)
{
    // The bitmap is rounded up to whole pixels but size is not: 15 units at scale 1.5 give a size
    // of 22.5 and a bitmap 23 wide.
    const QSizeF size = QSizeF(area.size()) * scale;
    QImage graphic = transparentBitmap(QRectF({}, size).toAlignedRect().size());
    // Applied from left to right: the clip's own transform, the shift of the area's corner to the
    // origin, then the scale. The shift is in unscaled units and so must come before the scale.
    drawInto(graphic, clip,
             clip.transform() * QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(scale, scale));
    return {.graphic = std::move(graphic), .textureName = name, .size = size};
}

/// Places the pieces on a page of the given size; false when one does not fit.
bool tryToPack(std::vector<TextureItem>& items, QSize page, int gap)
{
    // Sorting pointers leaves the items in their own order, which the descriptions follow.
    std::vector<TextureItem*> tallestFirst;
    tallestFirst.reserve(items.size());
    for (TextureItem& item : items)
        tallestFirst.push_back(&item);
    std::ranges::stable_sort(tallestFirst, std::greater(), [](const TextureItem* i) { return i->graphic.height(); });

    MaxRectsPacker packer(page);
    return std::ranges::all_of(tallestFirst, [&](TextureItem* item) {
        // The gap lies to the right of a piece and below it. A failed attempt leaves some
        // positions set, and the next attempt overwrites them.
        const QRect place = packer.insert(item->graphic.size() + QSize(gap, gap), MaxRectsPacker::Rule::ContactPoint);
        item->position = place.topLeft();
        return !place.isEmpty();
    });
}

/// The contact-point rule spreads pieces along the edges of its page, so it gets the smallest page that will do.
void pack(std::vector<TextureItem>& items, double scale, int gap)
{
    const QSize largest =
        (QSizeF(AtlasBuilder::DEFAULT_CANVAS_WIDTH, AtlasBuilder::DEFAULT_CANVAS_HEIGHT) * scale).toSize();
    double area = 0;
    QSize page(1, 1);
    for (const TextureItem& item : items) {
        const QSize size = item.graphic.size() + QSize(gap, gap);
        area += static_cast<double>(size.width()) * size.height();
        page = page.expandedTo(size);
    }
    constexpr double growth = 1.12;
    // Starts near a square a little larger than the summed area, but never below the widest and
    // the tallest piece: small pieces with an area of 10000 give 105 by 106.
    page.setWidth(std::max(page.width(), static_cast<int>(std::sqrt(area * growth))));
    page.setHeight(std::max(page.height(), static_cast<int>(area * growth / page.width())));
    while (!tryToPack(items, page.boundedTo(largest), gap)) {
        if (page.boundedTo(largest) == largest)
            throw std::length_error("The pictures do not fit their atlas page");
        // The product is rounded, so without the added unit a side of 4 would stay at 4 and the
        // loop might not end.
        page = page * growth + QSize(1, 1);
    }
}

QImage drawPage(std::vector<TextureItem>& items)
{
    // The page is cut to the area in use, and is 1 by 1 when there are no pieces.
    QRect covered(0, 0, 1, 1);
    for (const TextureItem& item : items)
        covered |= QRect(item.position, item.graphic.size());
    QImage page = transparentBitmap(covered.size());
    QPainter painter(&page);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Each picture is let go once it is drawn; position and size remain for the description.
    for (TextureItem& item : items)
        painter.drawImage(item.position, std::exchange(item.graphic, {}));
    return page;
}

void describePlace(pugi::xml_node element, const TextureItem& item)
{
    element.append_attribute("x") = item.position.x();
    element.append_attribute("y") = item.position.y();
    element.append_attribute("width") = item.size.width();
    element.append_attribute("height") = item.size.height();
}

pugi::xml_document describeAtlas(const std::vector<TextureItem>& items)
{
    pugi::xml_document description;
    auto atlas = description.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = "atlas.png";
    for (const TextureItem& item : items) {
        auto piece = atlas.append_child("SubTexture");
        xml::setAttribute(piece, "name", item.textureName);
        describePlace(piece, item);
        piece.append_attribute("frameX") = 0;
        piece.append_attribute("frameY") = 0;
        piece.append_attribute("frameWidth") = item.size.width();
        piece.append_attribute("frameHeight") = item.size.height();
    }
    return description;
}

// Both size and margin come in already multiplied by the scale, to match item.size.
pugi::xml_document describeFont(const std::vector<TextureItem>& items, const QString& face, double size, double margin)
{
    pugi::xml_document description;
    auto font = description.append_child("font");
    auto info = font.append_child("info");
    xml::setAttribute(info, "face", face);
    info.append_attribute("size") = size;
    font.append_child("common").append_attribute("lineHeight") = size;
    auto page = font.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = "texture.png";
    auto chars = font.append_child("chars");
    chars.append_attribute("count") = items.size();
    for (const TextureItem& item : items) {
        auto glyph = chars.append_child("char");
        xml::setAttribute(glyph, "id", item.textureName);
        describePlace(glyph, item);
        for (const char* name : {"page", "xoffset", "yoffset"})
            glyph.append_attribute(name) = 0;
        glyph.append_attribute("xadvance") = item.size.width() + 2 * margin;
    }
    return description;
}

/// A glyph's picture is the whole one-character text box, gutters included.
TextureItem drawGlyph(QChar character, const TextFormat& format, double scale)
{
    const Label field(character, format);
    // The text variant adds no border, which would widen each glyph's advance by 2 units before
    // scaling.
    QRect area = AtlasBuilder::getRealBounds(field, true);
    if (character == u'1' && format.face == "Arial") {
        constexpr double narrowingPerSize = 3.0 / 38;
        // The cut is truncated: size 20 narrows the area by 1, size 40 by 3, and sizes of 12 and
        // less by 0. The advance shrinks too, since it is derived from the same width.
        area.setWidth(area.width() - static_cast<int>(narrowingPerSize * format.size));
    }
    return drawPiece(QString::number(character.unicode()), field, area, scale);
}

std::optional<BitmapFont::Glyph> drawLooseGlyph(QChar character, const TextFormat& format, double margin, double scale)
{
    if (!character.isPrint())
        return std::nullopt;
    auto texture = Texture::fromBitmap(drawGlyph(character, format, scale).graphic,
                                       {.format = TextureFormat::Packed16, .scale = scale});
    const double advance = texture->width() + 2 * margin;
    return BitmapFont::Glyph{.texture = std::move(texture), .advance = advance};
}

AtlasBuilder::Sheet drawSheetWithGap(const Sprite& container, double scale, int gap)
{
    std::vector<TextureItem> items;
    for (const DisplayObjectPtr& clip : container.children()) {
        if (!clip->name().isEmpty())
            items.push_back(drawPiece(clip->name() + "_00000", *clip, AtlasBuilder::getRealBounds(*clip), scale));
    }
    pack(items, scale, gap);
    return {drawPage(items), describeAtlas(items)};
}

} // namespace

AtlasBuilder::Sheet AtlasBuilder::drawSheet(const Sprite& container, double scale)
{
    return drawSheetWithGap(container, scale, gapBetweenPieces);
}

std::unique_ptr<TextureAtlas> AtlasBuilder::fromClipContainer(const Sprite& container, TextureOptions options)
{
    // Kept in a local because document_element() is only a handle into sheet.description.
    Sheet sheet =
        drawSheetWithGap(container, options.scale, options.mipmaps ? gapBetweenMipmappedPieces : gapBetweenPieces);
    return std::make_unique<TextureAtlas>(Texture::fromBitmap(std::move(sheet.bitmap), options),
                                          sheet.description.document_element());
}

void AtlasBuilder::bitmapFontFromString(const QString& chars, const QString& fontFamily, double fontSize, bool bold,
                                        bool italic, double charMarginX, const QString& fontCustomID, double scale)
{
    const Label field(chars, {.face = fontFamily, .size = fontSize, .color = 0xFFFFFF, .bold = bold, .italic = italic});
    bitmapFontFromTextField(field, charMarginX, fontCustomID.isEmpty() ? fontFamily : fontCustomID, scale);
}

void AtlasBuilder::bitmapFontFromTextField(const Label& field, double charMarginX, const QString& fontCustomID,
                                           double scale)
{
    const TextFormat& format = field.format();
    // Gives the font a space glyph even if the text has none.
    const QString chars = field.text().contains(u' ') ? field.text() : field.text() + u' ';
    std::vector<TextureItem> items;
    // Runs from the last character to the first, with a piece for each occurrence of a repeated
    // one.
    for (auto character = chars.rbegin(); character != chars.rend(); ++character)
        items.push_back(drawGlyph(*character, format, scale));
    pack(items, scale, gapBetweenPieces);

    auto texture = Texture::fromBitmap(drawPage(items), {.format = TextureFormat::Packed16, .scale = scale});
    const auto description = describeFont(items, fontCustomID, format.size * scale, charMarginX * scale);
    auto font = std::make_shared<BitmapFont>(std::move(texture), description.document_element());
    // Capturing by value copies the TextFormat behind the reference, so the glyph source does not
    // depend on field still existing.
    font->setMissingGlyphSource([=](QChar character) { return drawLooseGlyph(character, format, charMarginX, scale); });
    BitmapFont::registerFont(fontCustomID, std::move(font));
}

QRect AtlasBuilder::getRealBounds(const DisplayObject& clip, bool isText)
{
    // Sizes that are whole but for rounding errors must not grow by a unit.
    constexpr double tolerance = 1e-6;
    // A length of 20.0000001 stays 20, and a length of 0 becomes 1, so that the area is not empty.
    const auto roundUp = [](double length) { return std::max(1, static_cast<int>(std::ceil(length - tolerance))); };

    const QRectF bounds = filteredArea(clip.bounds(), clip.filters());
    const QRect area(static_cast<int>(std::floor(bounds.x() + tolerance)),
                     static_cast<int>(std::floor(bounds.y() + tolerance)), roundUp(bounds.width()),
                     roundUp(bounds.height()));
    // Position and size are rounded separately, so bounds from 0.6 to 10.6 become 0 to 10; the
    // border of 1 takes in the rest.
    return isText ? area : area.adjusted(-1, -1, 1, 1);
}

} // namespace dozu
