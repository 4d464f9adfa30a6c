#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"

namespace dozu {

class DozudazodUruzez;
class ListElementBottomLine;
class ListElementMiddleLine;

namespace providerprofile {
class ListElementTopInfo;
}

/// A row of a constructor's profile. The first one shows who the constructor is and offers their best puzzles; the
/// second one shows the statistics.
class ListElementBasicProvidersProfile : public ListElementUpper {
public:
    explicit ListElementBasicProvidersProfile(DozudazodUruzez& controller);

    double height() const override { return m_height; }

    void pressed(QPointF point) override;
    void unpressed(QPointF point) override;
    void clicked(QPointF point) override;

private:
    void layOut(RowUpdate casee) override;
    void layOutBasicInformation(const std::shared_ptr<PuzzleProvider>& provider);
    /// The whole block reacts, not only its button.
    bool isOnDownload(QPointF point) const;
    ListElementMiddleLine& download() const { return *m_middleLines.back(); }

    DozudazodUruzez& m_controller;
    std::shared_ptr<providerprofile::ListElementTopInfo> m_top;
    std::vector<std::shared_ptr<ListElementMiddleLine>> m_middleLines;
    std::shared_ptr<ListElementBottomLine> m_bottomLine;
    double m_height = 0;
};

} // namespace dozu
