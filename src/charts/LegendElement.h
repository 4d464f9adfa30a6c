#pragma once

#include "charts/DataSequence.h"
#include "platform/display/Sprite.h"

namespace dozu::charts {

/// The name of one sequence in a legend.
class LegendElement : public Sprite {
public:
    LegendElement(const DataSequence& series, int seriesIndex);

    /// Charts take no input, so no sequence is ever switched off.
    bool active() const { return true; }
    int seriesIndex() const { return m_seriesIndex; }

    /// From the entry's origin to the end of its text.
    double width() const override { return localBounds().right(); }

private:
    int m_seriesIndex;
};

} // namespace dozu::charts
