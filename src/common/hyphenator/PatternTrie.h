#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace dozu {

/// The hyphenation patterns of one language, stored by their letters.
class PatternTrie {
public:
    using Values = std::vector<std::uint8_t>;

    /// Takes a pattern such as ".ad4der". It replaces an earlier one with the same letters.
    void insert(QStringView pattern);

    /// For the place in front of each character of `text`, and for the one behind its end, the greatest value that
    /// any matching pattern gives it.
    Values placeValues(QStringView text) const;

private:
    using Index = std::int32_t;
    static constexpr Index none = -1;
    static constexpr Index root = 0;

    struct Node {
        QChar letter;
        Index firstChild = none;
        Index nextSibling = none;
        /// Where the values of the pattern that ends here begin: one more than it has letters.
        Index firstValue = none;
    };

    Index findChild(Index parent, QChar letter) const;
    Index findOrAddChild(Index parent, QChar letter);

    std::vector<Node> m_nodes{Node{}};
    Values m_values;
};

} // namespace dozu
