#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

class Slider;

/// Deletes the puzzles of the shown language that are rated below a threshold.
class DeleteRatingsDialog : public Dialog {
public:
    explicit DeleteRatingsDialog(DozudazodUruzez& controller);

    void okay();
    void cancel() { hide(); }

private:
    void done() override;

    std::shared_ptr<Slider> m_slider;
};

} // namespace dozu
