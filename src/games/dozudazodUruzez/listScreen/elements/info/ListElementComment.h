#pragma once

#include "games/dozudazodUruzez/listScreen/elements/info/DetailsBlock.h"

namespace dozu {

/// One player's comment on a puzzle, with the constructor's answer when there is one.
class ListElementComment : public DetailsBlock {
public:
    void setmeup(double width, const ABasicInfoObject& item) override;

private:
    /// Each of these adds its part at `y` and returns the bottom of it.
    double addHeading(const PuzzleComment& comment, double y);
    double addLine(const QString& text, const TextStyle& style, double y);
    double addRule(double y);
    double addQuote(const QString& text, double indent, QRgb color, double y);

    std::optional<PuzzleComment> m_comment;
};

} // namespace dozu
