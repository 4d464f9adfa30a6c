#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

/// Asks the user to rate the app in its store. After either answer it is never due again.
class StoreRatingDialog : public Dialog {
public:
    explicit StoreRatingDialog(DozudazodUruzez& controller);

    void cancel();

private:
    void rate();
    void done() override;
};

} // namespace dozu
