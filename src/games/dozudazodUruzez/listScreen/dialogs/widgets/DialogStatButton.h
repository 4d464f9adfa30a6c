#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Clickable.h"

namespace dozu {

/// A labelled check box. A tap on the box or its label flips it and then raises "interaction".
class DialogStatButton : public Clickable {
public:
    explicit DialogStatButton(const QString& text);

    bool status() const { return m_ticked->isVisible(); }
    void setStatus(bool status);

private:
    void showPressed(bool) override {}
    void clicked() override { setStatus(!status()); }

    DisplayObjectPtr m_ticked;
    DisplayObjectPtr m_empty;
};

} // namespace dozu
