#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

class FramedInput;

/// Asks for the user's name. It ends only with a name of at least five characters.
class LoadPuzzle : public Dialog {
public:
    explicit LoadPuzzle(DozudazodUruzez& controller);

    void okay();
    void focusInput() override;

private:
    void shown() override;
    void done() override;

    std::shared_ptr<FramedInput> m_name;
};

} // namespace dozu
