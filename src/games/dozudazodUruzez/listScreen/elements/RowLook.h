#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

/// What the rows of the lists are drawn with.
namespace dozu::rows {

/// Between a row's edges and its content.
inline constexpr double margin = 22;
inline constexpr QRgb lastPlayedColor = 0xFF6A22;
inline constexpr QRgb selectedColor = 0x2B9DEA;

struct LineStyle {
    bool bold = false;
    double size = 0;
    QRgb color = 0;
};

/// One line of text in a box as wide as the text, with its origin at the middle of its left edge.
TextFieldPtr makeLine(const QString& text, const LineStyle& style);
/// The same, with `text` cut short and ended by "..." as far as needed to fit `maxWidth` together with `suffix`.
TextFieldPtr makeFittedLine(const QString& text, const LineStyle& style, double maxWidth, const QString& suffix = {});
/// Wrapped text in a box as high as the lines that fit `maxHeight`.
TextFieldPtr makeParagraph(const QString& text, const TextStyle& style, double width, double maxHeight);

/// A picture of the atlas "main", with its origin at the middle of its left edge.
ImagePtr makeIcon(const QString& name);

/// The black veil over what is pressed; hidden at first.
std::shared_ptr<Quad> makeHighlight(double alpha);

/// Adds `child` to `parent` at a place, and returns its right edge.
double place(Sprite& parent, const DisplayObjectPtr& child, double x, double y);

} // namespace dozu::rows
