/*
 * Keeps a chart's sequences in the order in which they were added, so an index from
 * addDataSequence() stays valid: nothing here removes or moves a sequence.
 */
#include "charts/ChartDataCollection.h"

#include <stdexcept>

namespace dozu::charts {

int ChartDataCollection::addDataSequence(DataSequence sequence)
{
    m_sequences.push_back(std::move(sequence));
    return length() - 1;
}

const DataSequence& ChartDataCollection::getDataSequenceByIndex(int index) const
{
    if (index < 0 || index >= length())
        throw std::out_of_range("You tried to access a data sequence which index does not exist!");
    return m_sequences[index];
}

// Reorders the points within each sequence; the sequences keep their indexes.
void ChartDataCollection::sortByX()
{
    for (DataSequence& sequence : m_sequences)
        sequence.sort();
}

} // namespace dozu::charts
