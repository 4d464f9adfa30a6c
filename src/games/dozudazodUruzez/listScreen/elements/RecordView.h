#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"
#include "platform/display/Quad.h"

namespace dozu {

class DozudazodUruzez;
class ListScreen1;

/// The row or the tile of a puzzle or a constructor. It darkens under a finger, and is marked in colour while its
/// record is the selected one or the one played last.
class RecordView : public ListElementUpper {
public:
    void pressed(QPointF) override { m_pressed->setVisible(true); }
    void unpressed(QPointF) override { m_pressed->setVisible(false); }

    /// The colour of the mark that shows.
    std::optional<QRgb> mark() const { return m_mark; }

protected:
    explicit RecordView(DozudazodUruzez& controller);

    DozudazodUruzez& controller() const { return m_controller; }
    ListScreen1& listScreen() const;
    /// Null in the view of the other kind of record.
    std::shared_ptr<APuzzleObject> puzzle() const { return item().as<APuzzleObject>(); }
    std::shared_ptr<PuzzleProvider> provider() const { return item().as<PuzzleProvider>(); }

    /// Adds an area that takes the mark's colour and is hidden without a mark.
    void addMarkArea(const QRectF& area);
    /// Takes everything off the view.
    void beginLayout();
    /// Lays the highlight over everything, and shows the record's mark from now on.
    void endLayout();

    /// Selects the puzzle or deselects it; either way it is no longer the one played last.
    void togglePuzzleSelection();

private:
    void updateMark();

    DozudazodUruzez& m_controller;
    std::shared_ptr<Quad> m_pressed;
    std::vector<std::shared_ptr<Quad>> m_markAreas;
    std::optional<QRgb> m_mark;
    Subscription m_selectChanged;
};

} // namespace dozu
