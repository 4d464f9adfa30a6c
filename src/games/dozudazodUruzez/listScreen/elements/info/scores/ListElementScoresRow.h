#pragma once

#include "games/dozudazodUruzez/backend/HighScoreTable.h"
#include "games/dozudazodUruzez/listScreen/elements/Block.h"

namespace dozu {

/// One entry of a high-score table.
class ListElementScoresRow : public Block {
public:
    /// The band behind the row.
    enum class Emphasis { None, Alternate, Own };

    /// `position` counts from 0.
    void setmeup(double width, int position, const ScoreRow& entry, Emphasis emphasis);

private:
    TextFieldPtr addCell(const QString& text, double left);
};

} // namespace dozu
