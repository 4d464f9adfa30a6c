#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

class APuzzleObject;
class FramedInput;

/// The entry form of a finished prize puzzle. It shows once the device is in portrait. However it ends, the contact
/// data are kept for the next draw and the game is left.
class PrizedrawDialog : public Dialog {
public:
    PrizedrawDialog(DozudazodUruzez& controller, std::shared_ptr<APuzzleObject> puzzle);

    static bool isValidEmail(const QString& text);

    void okay();
    void cancel();

private:
    struct Field {
        DisplayObjectPtr label;
        DisplayObjectPtr faultLabel;
        std::shared_ptr<FramedInput> input;

        /// Shows the fitting label and gives `isValid` back.
        bool mark(bool isValid) const;
    };

    Field addField(int textEntry, const QString& content, bool multiline, double& y);
    bool evaluate();
    void storeContactData();
    void shown() override;
    void showIfPortrait();
    void done() override;

    std::shared_ptr<APuzzleObject> m_puzzle;
    Field m_name;
    Field m_phone;
    Field m_email;
    Field m_address;
    Subscription m_waitForPortrait;
};

} // namespace dozu
