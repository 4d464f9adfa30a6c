#pragma once

#include "games/dozudazodUruzez/buttons/ButtonBasicClue.h"
#include "games/dozudazodUruzez/buttons/ButtonBasicStat.h"

namespace dozu {

/// A push button whose alternate picture is its disabled look.
class SwitchableButton : public ButtonBasic {
public:
    using ButtonBasic::ButtonBasic;

    void activate() { setEnabled(true); }
    void deactivate() { setEnabled(false); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return base->isVisible(); }
};

/// A hint star: a tap raises "autoSolve" while it is enabled.
class HintButton : public SwitchableButton {
public:
    explicit HintButton(const QString& label, const QString& label2 = {});

private:
    Subscription m_tapped;
};

class PencilButton : public ButtonBasicStat {
public:
    using ButtonBasicStat::ButtonBasicStat;

    /// True in pencil mode.
    bool status() const { return isActive; }
};

// The skins of the landscape top bar.

struct OptionsButton : ButtonBasic {
    OptionsButton()
        : ButtonBasic("options")
    {
    }
};

struct CrossWrapper : ButtonBasic {
    CrossWrapper()
        : ButtonBasic("cross")
    {
    }
};

struct PencilWrapper : PencilButton {
    PencilWrapper()
        : PencilButton("pencil")
    {
    }
};

struct BulbWrapper : HintButton {
    BulbWrapper()
        : HintButton("star")
    {
    }
};

// The skins of the portrait bottom bar.

struct ControlWrapper : ButtonBasic {
    ControlWrapper()
        : ButtonBasic("2control", "port")
    {
    }
};

struct ClueWrapper : ButtonBasicClue {
    ClueWrapper()
        : ButtonBasicClue("2clue", "port")
    {
    }
};

struct CrossWrapper2 : ButtonBasic {
    CrossWrapper2()
        : ButtonBasic("2cross", "port")
    {
    }
};

struct PreviousButton : SwitchableButton {
    PreviousButton()
        : SwitchableButton("2previous", "port")
    {
    }
};

struct NextButton : SwitchableButton {
    NextButton()
        : SwitchableButton("2next", "port")
    {
    }
};

struct PencilWrapper2 : PencilButton {
    PencilWrapper2()
        : PencilButton("2pencil", "port")
    {
    }
};

struct BulbWrapper2 : HintButton {
    BulbWrapper2()
        : HintButton("2star", "port")
    {
    }
};

} // namespace dozu
