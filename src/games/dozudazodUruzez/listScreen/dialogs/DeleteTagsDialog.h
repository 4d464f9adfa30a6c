#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/KeywordDialog.h"

namespace dozu {

/// Deletes the puzzles of the shown language that match keywords. Without a keyword it deletes nothing.
class DeleteTagsDialog : public KeywordDialog {
public:
    explicit DeleteTagsDialog(DozudazodUruzez& controller);

    void okay() override;
    void cancel() override;

private:
    void done() override;
};

} // namespace dozu
