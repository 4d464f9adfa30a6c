/*
 * Builds the text, icons and highlight that rows are drawn with. Lines and icons have their origin
 * on the left edge near mid-height, so callers can align them on one y and chain them by the right
 * edge that `place` returns.
 */
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/BitmapFont.h"

namespace dozu::rows {
namespace {

constexpr double unbounded = 1e6;
/// As a share of the line's height.
constexpr double middleOfCapitals = 0.55;

double lineHeight(const TextStyle& style)
{
    const BitmapFont& font = BitmapFont::named(style.font);
    return font.lineHeight() * style.size.value_or(font.size()) / font.size();
}

} // namespace

TextFieldPtr makeLine(const QString& text, const LineStyle& style)
{
    const TextStyle textStyle{style.bold ? "Second" : "Aria2", style.size, style.color, HAlign::Left, VAlign::Top};
    const double height = lineHeight(textStyle);
    // The line is laid out in a huge box so that nothing wraps, then the box shrinks to the text.
    // Line breaks become spaces to keep it a single line.
    auto line = std::make_shared<TextField>(unbounded, height, QString(text).replace(u'\n', u' '), textStyle);
    line->setWidth(std::ceil(line->textBounds().right()) + 1);
    line->setPivot({0, height * middleOfCapitals});
    return line;
}

TextFieldPtr makeFittedLine(const QString& text, const LineStyle& style, double maxWidth, const QString& suffix)
{
    if (auto whole = makeLine(text + suffix, style); whole->width() <= maxWidth)
        return whole;
    // The trimming does not count its own dots, so a text of wide letters may have to be cut further.
    for (double room = maxWidth - makeLine(suffix, style)->width();; room -= style.size) {
        // Each round gives up one font size of room: with 170 left and size 20 it tries 170, 150,
        // 130. It stops once no room is left, so the result can still be wider than `maxWidth`.
        auto line = makeLine(TextHandler::trimString(style.bold, style.size, text.simplified(), room) + suffix, style);
        if (line->width() <= maxWidth || room <= 0)
            return line;
    }
}

TextFieldPtr makeParagraph(const QString& text, const TextStyle& style, double width, double maxHeight)
{
    auto paragraph = std::make_shared<TextField>(width, maxHeight, text, style);
    // Leading counts only between lines: three lines of 30 with a leading of 7 take 104.
    paragraph->setHeight(std::ceil(paragraph->lineCount() * (lineHeight(style) + style.leading) - style.leading));
    return paragraph;
}

ImagePtr makeIcon(const QString& name)
{
    auto icon = std::make_shared<Image>(AssetsPooler::giveMeTexture(name, "main"));
    icon->setPivot({0, icon->height() / 2});
    return icon;
}

std::shared_ptr<Quad> makeHighlight(double alpha)
{
    // One unit square; the owner sizes it once its own size is known.
    auto highlight = std::make_shared<Quad>(1, 1, palette::black);
    highlight->setAlpha(alpha);
    highlight->setVisible(false);
    return highlight;
}

double place(Sprite& parent, const DisplayObjectPtr& child, double x, double y)
{
    parent.addChild(child);
    child->setPosition(x, y);
    return x + child->width();
}

} // namespace dozu::rows
