#pragma once

#include <QString>

namespace dozu {

/// A group header of a list.
struct ACategoryObject {
    enum class Type { Puzzles, Providers, ProviderProfile, Information, PuzzleInfos, Options, Help, Feedback };

    /// The header's text.
    QString category;
    /// Unique among the headers of one list.
    double id = 0;
    Type type = Type::Puzzles;
    /// The number of records hidden under the header while it is collapsed.
    int noSubElements = -1;
    bool isCollapsed = false;

    bool isCollapsible() const { return type == Type::Puzzles || type == Type::Providers; }
};

} // namespace dozu
