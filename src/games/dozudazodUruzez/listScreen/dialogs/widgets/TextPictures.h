#pragma once

#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/DisplayObject.h"

#include <limits>

namespace dozu {

inline constexpr double anyWidth = std::numeric_limits<double>::infinity();

/// One line in the dialogs' face, shrunk where a translation is wider than `maxWidth`.
DisplayObjectPtr textLine(const QString& text, TextHandler::Style style, double maxWidth = anyWidth);
DisplayObjectPtr boldTextLine(const QString& text, TextHandler::Style style, double maxWidth = anyWidth);

/// Centred lines, wrapped to `width`.
DisplayObjectPtr textBlock(const QString& text, double width, TextHandler::Style style, double leading = 2.4);

} // namespace dozu
