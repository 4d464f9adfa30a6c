#pragma once

#include "charts/IChartTarget.h"
#include "charts/LegendElement.h"

namespace dozu::charts {

/// One entry for each sequence of a chart. A legend that is shown places them.
class Legend : public Sprite, public ILegend {
public:
    explicit Legend(const IChartTarget& chart);

    bool isActive(int index) const override { return element(index).active(); }
    LegendElement& element(int index) const { return *m_elements.at(index); }

private:
    std::vector<std::shared_ptr<LegendElement>> m_elements;
};

} // namespace dozu::charts
