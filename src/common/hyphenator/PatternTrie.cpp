/*
 * Stores patterns as a trie whose nodes refer to each other by index, while the values of all
 * patterns lie one after another in a single vector. `insert` spells a pattern out along the nodes
 * and notes at the last one where its values begin. `placeValues` walks the trie from each
 * position of a text and merges the values of every pattern it passes.
 */
#include "common/hyphenator/PatternTrie.h"

#include <algorithm>

namespace dozu {

void PatternTrie::insert(QStringView pattern)
{
    const auto firstValue = static_cast<Index>(m_values.size());
    Index node = root;
    m_values.push_back(0);
    for (const QChar character : pattern) {
        if (character.isDigit()) {
            // A digit sets the value of the place it stands in, which is 0 otherwise. ".ad4der"
            // has six letters and the seven values 0, 0, 0, 4, 0, 0, 0.
            m_values.back() = static_cast<std::uint8_t>(character.digitValue());
        } else {
            node = findOrAddChild(node, character);
            m_values.push_back(0);
        }
    }
    m_nodes[node].firstValue = firstValue;
}

PatternTrie::Values PatternTrie::placeValues(QStringView text) const
{
    Values places(text.size() + 1);
    for (qsizetype start = 0; start < text.size(); ++start) {
        Index node = root;
        for (qsizetype length = 1; start + length <= text.size(); ++length) {
            node = findChild(node, text[start + length - 1]);
            if (node == none)
                break;
            const Index firstValue = m_nodes[node].firstValue;
            // Here the letters are only the beginning of longer patterns, so the walk goes on.
            if (firstValue == none)
                continue;
            for (qsizetype place = 0; place <= length; ++place)
                places[start + place] = std::max(places[start + place], m_values[firstValue + place]);
        }
    }
    return places;
}

PatternTrie::Index PatternTrie::findChild(Index parent, QChar letter) const
{
    Index child = m_nodes[parent].firstChild;
    while (child != none && m_nodes[child].letter != letter)
        child = m_nodes[child].nextSibling;
    return child;
}

PatternTrie::Index PatternTrie::findOrAddChild(Index parent, QChar letter)
{
    if (const Index child = findChild(parent, letter); child != none)
        return child;

    // The files are sorted, so the next pattern most likely asks for the newest child.
    m_nodes.push_back({.letter = letter, .nextSibling = m_nodes[parent].firstChild});
    // The parent is looked up by index again, as adding the node may have moved the whole vector.
    // The new node already links to the former first child.
    return m_nodes[parent].firstChild = static_cast<Index>(m_nodes.size() - 1);
}

} // namespace dozu
