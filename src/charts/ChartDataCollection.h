#pragma once

#include "charts/DataSequence.h"

namespace dozu::charts {

/// The data of one chart. A sequence is known by its position; names need not be unique.
class ChartDataCollection {
public:
    /// Returns the index of the appended sequence.
    int addDataSequence(DataSequence sequence);
    /// Throws `std::out_of_range` when there is no such sequence.
    const DataSequence& getDataSequenceByIndex(int index) const;
    int length() const { return static_cast<int>(m_sequences.size()); }

    const std::vector<DataSequence>& sequences() const { return m_sequences; }
    void sortByX();

private:
    std::vector<DataSequence> m_sequences;
};

} // namespace dozu::charts
