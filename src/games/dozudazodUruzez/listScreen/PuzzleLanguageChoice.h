#pragma once

#include "games/dozudazodUruzez/listScreen/ActionMenu.h"

namespace dozu {

class Stores;

/// The user's choice of the puzzle language, which is kept across runs.
class PuzzleLanguageChoice {
public:
    /// The stored choice; before the first one, the language of the user interface.
    static QString load();
    static void store(const QString& code);

    /// The rows of the language menu. Portuguese and French are only ever imported, and are offered once they are.
    static std::vector<ActionMenu::Choice> menuRows(Stores& stores,
                                                    const std::function<void(const QString& code)>& onChosen);
};

} // namespace dozu
