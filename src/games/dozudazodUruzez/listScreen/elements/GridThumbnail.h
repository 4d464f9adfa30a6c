#pragma once

#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "platform/display/Sprite.h"

namespace dozu {

class PuzzleHandler;

/// A square picture of a puzzle's grid, cropped to its middle. It is painted on whole device pixels, and again only
/// when what it shows may have changed; it survives a loss of the GPU context.
class GridThumbnail : public Sprite {
public:
    /// In design units.
    explicit GridThumbnail(double side);

    /// Shows the white and the black squares alone.
    void showLayout(const std::shared_ptr<APuzzleObject>& puzzle);
    /// Shows the letters of the saved game too. It has `store` read a game that is not loaded yet, and follows the
    /// puzzle's "savedStateReload".
    void showGame(const std::shared_ptr<APuzzleObject>& puzzle, PuzzleHandler& store);

    /// The picture, `side` pixels wide. `game` may be null, and a square that the puzzle's `thumbnail` lacks is black.
    static QImage paintGrid(const APuzzleObject& puzzle, const PuzzleState* game, int side);

private:
    struct Content {
        std::shared_ptr<APuzzleObject> puzzle;
        double downloadDate = 0;
        std::shared_ptr<const PuzzleState> game;

        bool operator==(const Content&) const = default;
    };

    void show(Content content);

    double m_side;
    Content m_shown;
    Subscription m_reloads;
};

} // namespace dozu
