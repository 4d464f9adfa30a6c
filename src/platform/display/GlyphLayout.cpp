/*
 * Turns a text into placed glyphs. The characters first become items measured for a font size of
 * 1, so trying a smaller size only means breaking the same items again at a box width divided by
 * that size. Once the lines fit, or those that do not have been dropped, each line is aligned and
 * its items are scaled to the final size.
 */
#include "platform/display/GlyphLayout.h"

#include <span>

namespace dozu {
namespace {

// Turns bold on and off and is not shown itself; in a font without a bold face it is an ordinary
// character.
constexpr QChar boldSwitch{u'\u2206'};
constexpr QChar hyphenChance{u'\u00B7'};
constexpr QChar breakChance{u'\u200B'};
// Tested before each step: a size of 4.5 still shrinks to 4, and 4 stays.
constexpr double smallestFontSize = 4;
constexpr double shrinkStep = 0.5;
/// A box made exactly as large as its text must hold it, whatever the rounding.
constexpr double slack = 1e-6;

/// One character of the text. Its measures are for a font size of 1.
struct Item {
    enum class Kind { Letter, Blank, BreakChance, HyphenChance, LineEnd };

    Kind kind;
    // Null where nothing can be drawn, also for a letter that the font lacks; such an item takes
    // no room.
    const Texture* texture = nullptr;
    QRectF rect;
    double advance = 0;
};

using Items = std::span<const Item>;

struct Line {
    Items items;
    std::size_t consumed = 0; ///< The items and whatever the break swallows.
    bool endsInHyphen = false;
};

Item itemOf(Item::Kind kind, QChar character, const BitmapFont& font)
{
    const BitmapFont::Glyph* glyph = font.glyph(character);
    if (!glyph)
        return {kind};
    // A glyph 16 wide in a font of size 32 measures 0.5 here.
    const QSizeF size(glyph->width(), glyph->texture->height());
    return {
        kind, glyph->texture.get(), {glyph->offset / font.size(), size / font.size()}, glyph->advance / font.size()};
}

std::vector<Item> itemsOf(QString text, const BitmapFont::Faces& faces)
{
    std::vector<Item> items;
    items.reserve(text.size());
    bool bold = false;
    // A lone carriage return also ends a line, so the pair must become one character first or it
    // would give two line ends.
    for (const QChar character : std::as_const(text.replace(u"\r\n"_qs, u"\n"_qs))) {
        const BitmapFont& font = bold ? *faces.bold : *faces.regular;
        if (character == boldSwitch && faces.bold)
            bold = !bold;
        else if (character == u'\n' || character == u'\r')
            items.push_back({Item::Kind::LineEnd});
        else if (character == breakChance)
            items.push_back({Item::Kind::BreakChance});
        else if (character == hyphenChance)
            items.push_back(itemOf(Item::Kind::HyphenChance, u'-', font));
        else if (character == u' ' || character == u'\t')
            items.push_back(itemOf(Item::Kind::Blank, u' ', font));
        else
            items.push_back(itemOf(Item::Kind::Letter, character == QChar::Nbsp ? u' ' : character, font));
    }
    return items;
}

/// A line that is wrapped before `end`. The blanks on both sides of the break belong to neither line.
Line wrappedLine(Items rest, std::size_t end)
{
    // A line end right after the break is swallowed with the blanks, or it would add an empty
    // line. With "ab  cd" and `end` at 2, the line is "ab" and 4 items are consumed.
    std::size_t next = end;
    while (next < rest.size() && rest[next].kind != Item::Kind::Letter && rest[next].kind != Item::Kind::LineEnd)
        ++next;
    if (next < rest.size() && rest[next].kind == Item::Kind::LineEnd)
        ++next;
    while (end > 0 && rest[end - 1].kind == Item::Kind::Blank)
        --end;
    return {rest.first(end), next};
}

Line firstLine(Items rest, double width)
{
    std::optional<Line> lastChance;
    double x = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Item& item = rest[i];
        // Whatever comes at x 0 counts as fitting, even in a box too narrow for it. Each line
        // therefore consumes at least one item, and `linesOf` comes to an end.
        const bool fits = x == 0 || x + item.rect.right() <= width + slack;
        switch (item.kind) {
        case Item::Kind::LineEnd:
            return {rest.first(i), i + 1};
        case Item::Kind::HyphenChance:
            // The hyphen must fit if the line is to break here. Otherwise it stays hidden, so
            // `continue` skips both the overflow test and the advance.
            if (fits && x > 0)
                lastChance = {rest.first(i + 1), wrappedLine(rest, i).consumed, true};
            continue;
        case Item::Kind::BreakChance:
        case Item::Kind::Blank:
            if (x > 0)
                lastChance = wrappedLine(rest, i);
            break;
        case Item::Kind::Letter:
            break;
        }
        // Falls back to the last chance, or splits the word before this item if there was none.
        // With letters and blanks 1 wide and a width of 5, "ab cdef" overflows at "e" and yields
        // "ab", leaving "cdef".
        if (!fits)
            return lastChance ? *lastChance : wrappedLine(rest, i);
        x += item.advance;
    }
    return {rest, rest.size()};
}

std::vector<Line> linesOf(Items items, double width)
{
    std::vector<Line> lines;
    for (; !items.empty(); items = items.subspan(lines.back().consumed))
        lines.push_back(firstLine(items, width));
    return lines;
}

/// Calls `visit` with each item that takes room in the line, and with its place there.
template <typename Visit>
void forEachShown(const Line& line, Visit visit)
{
    double x = 0;
    for (const Item& item : line.items) {
        // Compared by address, as a line may hold several hyphen chances and only the one at its
        // end shows.
        const bool isHidden =
            item.kind == Item::Kind::HyphenChance && !(line.endsInHyphen && &item == &line.items.back());
        if (!item.texture || isHidden)
            continue;
        visit(item, item.rect.translated(x, 0));
        x += item.advance;
    }
}

double widthOf(const Line& line)
{
    double width = 0;
    // The last right edge wins, so the spacing after the final glyph does not count.
    forEachShown(line, [&](const Item&, const QRectF& rect) { width = rect.right(); });
    return width;
}

/// The part of the spare room that goes before the text.
template <typename Align>
double leadingShare(Align align)
{
    // Relies on `Center` standing between the other two values in both alignment enums.
    return align == Align::Center ? 0.5 : align < Align::Center ? 0 : 1;
}

} // namespace

GlyphLayout::GlyphLayout(const QString& text, const TextStyle& style, QSizeF box, bool shrinkToFit)
    : m_faces(BitmapFont::facesNamed(style.font))
{
    const BitmapFont& font = *m_faces.regular;
    double size = style.size.value_or(font.size());
    if (!(size > 0))
        return;
    const auto linePitch = [&] { return size * font.lineHeight() / font.size() + style.leading; };
    // Leading goes between lines only: three lines at a pitch of 14 with a leading of 2 are 40
    // high.
    const auto heightOf = [&](double lines) { return lines * linePitch() - style.leading; };
    const std::vector<Item> items = itemsOf(text, m_faces);
    std::vector<Line> lines = linesOf(items, box.width() / size);
    const auto overflows = [&] { return heightOf(double(lines.size())) > box.height() + slack; };

    while (shrinkToFit && overflows() && size > smallestFontSize) {
        size -= shrinkStep;
        lines = linesOf(items, box.width() / size);
    }
    // The first line stays even when it is too high for the box.
    while (lines.size() > 1 && overflows())
        lines.pop_back();
    m_lineCount = static_cast<int>(lines.size());

    double top = (box.height() - heightOf(m_lineCount)) * leadingShare(style.vAlign);
    for (const Line& line : lines) {
        const QPointF origin((box.width() - widthOf(line) * size) * leadingShare(style.hAlign), top);
        forEachShown(line, [&](const Item& item, const QRectF& rect) {
            const QRectF place(origin + rect.topLeft() * size, rect.size() * size);
            // Blanks count towards the bounds although they yield no glyph.
            m_bounds |= place;
            if (item.kind != Item::Kind::Blank)
                m_glyphs.push_back({item.texture, place});
        });
        top += linePitch();
    }
    // The sort is stable, so glyphs on the same storage keep their order in the text.
    std::ranges::stable_sort(m_glyphs, {}, [](const PlacedGlyph& glyph) { return &glyph.texture->storage(); });
}

} // namespace dozu
