#pragma once

#include <QStringList>

namespace dozu {

class APuzzleObject;

/// Where and how keywords are looked for.
struct KeywordSwitches {
    /// Search the title.
    bool titlea = true;
    /// Search the names of the author and of the constructor.
    bool authora = true;
    /// Every keyword has to occur, not just one.
    bool anda = false;
};

/// Whether the lower-case keywords occur in the puzzle. Without keywords every puzzle passes "all" and none "any".
bool matchesKeywords(const APuzzleObject& puzzle, const QStringList& keywords, KeywordSwitches switches);

} // namespace dozu
