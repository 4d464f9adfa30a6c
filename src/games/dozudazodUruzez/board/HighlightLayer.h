#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace dozu {

class Cursor;
class Grid;

/// The marks beneath the letters, in board units: the active word, the frames of the solution key's squares and the
/// selected square.
class HighlightLayer : public Sprite {
public:
    explicit HighlightLayer(const Grid& grid);

    void show(const Cursor& cursor);

private:
    /// Grows to the longest word selected.
    SpritePtr m_wordMarks = add<Sprite>();
    ImagePtr m_selectedBorder;
};

} // namespace dozu
