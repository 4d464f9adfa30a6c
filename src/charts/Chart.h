#pragma once

#include "charts/Legend.h"

namespace dozu::charts {

/// The base of the charts. A chart is a vector drawing in design units, complete when its constructor returns. It
/// takes no input: its owner paints it into a bitmap and shows that.
class Chart : public Sprite, public IChartTarget {
public:
    const ChartDataCollection& dataMyCollection() const final { return m_dataCollection; }
    const Legend& legends() const final { return *m_legend; }

protected:
    /// Throws `std::invalid_argument` with the text `refusal` for a collection without sequences.
    Chart(ChartDataCollection data, const char* refusal);

    /// Holds everything that is drawn.
    Sprite& chartFrame() const { return *m_chartFrame; }
    /// Every subclass gives its legend while it is constructed.
    void setLegend(std::shared_ptr<Legend> legend) { m_legend = std::move(legend); }

private:
    ChartDataCollection m_dataCollection;
    SpritePtr m_chartFrame = add<Sprite>();
    std::shared_ptr<Legend> m_legend;
};

} // namespace dozu::charts
