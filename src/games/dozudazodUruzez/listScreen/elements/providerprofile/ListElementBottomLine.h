#pragma once

#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ProfileBlock.h"

namespace dozu {

/// A constructor's key numbers, with the popularity history as a curve and last week's play as a pie.
class ListElementBottomLine : public ProfileBlock {
private:
    enum class Caption;

    void build() override;
    TextFieldPtr addCaption(Caption caption, const QString& value = {});
    void addNumber(Caption caption, double value);
    void addAverageRating();
    void addHistory();
    void addWeeklyCompletion();
    void addChart(const DisplayObjectPtr& image);

    /// Where the next line goes while the block is built.
    double m_nextY = 0;
};

} // namespace dozu
