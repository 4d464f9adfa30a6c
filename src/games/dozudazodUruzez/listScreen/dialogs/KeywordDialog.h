#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"
#include "games/dozudazodUruzez/store/KeywordFilter.h"

namespace dozu {

class DialogStatButton;
class FramedInput;

/// What the keyword filter and the deletion by keywords share: a keyword field and three check boxes, which keep
/// their content from one showing to the next.
class KeywordDialog : public Dialog {
public:
    /// The comma-separated pieces of a text, in lower case, without one blank at either end and without blank pieces.
    static QStringList splitKeywords(const QString& text);

    virtual void okay() = 0;
    virtual void cancel() = 0;
    void focusInput() override;

protected:
    /// `textKey` names the list that holds the title and the explanation.
    KeywordDialog(DozudazodUruzez& controller, const QString& textKey, const QString& confirmLabel);

    QStringList keywords() const;
    KeywordSwitches switches() const;

private:
    void addCheckBoxes();
    void shown() override;

    std::shared_ptr<FramedInput> m_keywords;
    std::shared_ptr<DialogStatButton> m_titlea;
    std::shared_ptr<DialogStatButton> m_authora;
    std::shared_ptr<DialogStatButton> m_anda;
};

} // namespace dozu
