#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/KeywordDialog.h"

namespace dozu {

/// Asks for the keywords by which the puzzle list is filtered.
class TagsDialog : public KeywordDialog {
public:
    explicit TagsDialog(DozudazodUruzez& controller);

    void okay() override;
    /// Returns the list to the grouping that it had before.
    void cancel() override;

private:
    void done() override;
};

} // namespace dozu
