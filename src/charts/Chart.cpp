/*
 * Stores a chart's data and checks the stored collection, since the argument has been moved from.
 */
#include "charts/Chart.h"

#include <stdexcept>

namespace dozu::charts {

Chart::Chart(ChartDataCollection data, const char* refusal)
    : m_dataCollection(std::move(data))
{
    if (m_dataCollection.length() == 0)
        throw std::invalid_argument(refusal);
}

} // namespace dozu::charts
