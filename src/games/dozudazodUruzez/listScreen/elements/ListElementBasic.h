#pragma once

#include "games/dozudazodUruzez/listScreen/elements/GridThumbnail.h"
#include "games/dozudazodUruzez/listScreen/elements/RecordRow.h"

namespace dozu {

/// The row of a puzzle. A tap starts the game, or in bulk-delete mode ticks the puzzle; one on the thumbnail selects
/// it, and one on the info button opens its details.
class ListElementBasic : public RecordRow {
public:
    explicit ListElementBasic(DozudazodUruzez& controller);

    /// The puzzle whose details the list screen shows.
    static const std::shared_ptr<APuzzleObject>& chosenInfoPuzzle();
    static void setChosenInfoPuzzle(std::shared_ptr<APuzzleObject> puzzle);

    static double giveMeHeight(const APuzzleObject& puzzle);

    void pressed(QPointF point) override;
    void unpressed(QPointF point) override;
    void clicked(QPointF point) override;

private:
    void layOut(RowUpdate casee) override;
    Strips makeStrips() const;
    void addFirstLine();
    void addSecondLine();
    void showThumbnailOrCheckBox();

    bool isBulkDelete() const;
    bool isInThumbnailZone(QPointF point) const;
    void openDetails();
    void toggleDeleteMark();

    std::shared_ptr<GridThumbnail> m_thumbnail;
    std::shared_ptr<Quad> m_thumbnailPressed;
};

} // namespace dozu
