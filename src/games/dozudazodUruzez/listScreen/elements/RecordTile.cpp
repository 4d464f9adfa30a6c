/*
 * Draws a tile by stacking a faint background, the mark's panel and the picture, in that order, so
 * that a mark covers the background but not the picture.
 */
#include "games/dozudazodUruzez/listScreen/elements/RecordTile.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"

namespace dozu {
namespace {

constexpr double pictureMargin = 6;
constexpr double backgroundAlpha = 0.25;
constexpr double gapToNextTile = 4;

} // namespace

double RecordTile::pictureSide() const
{
    return width() - 2 * pictureMargin;
}

void RecordTile::layOutAround(const DisplayObjectPtr& picture)
{
    // The panel runs from 2 to 235 within the tile's 237, so two stacked tiles show a gap of 4.
    const QRectF panel(0, gapToNextTile / 2, width(), tileHeight - gapToNextTile);
    beginLayout();
    const auto background = add<Quad>(panel.width(), panel.height(), palette::secondaryText);
    background->setY(panel.top());
    background->setAlpha(backgroundAlpha);
    addMarkArea(panel);
    rows::place(*this, picture, pictureMargin, panel.center().y() - pictureSide() / 2);
    endLayout();
}

} // namespace dozu
