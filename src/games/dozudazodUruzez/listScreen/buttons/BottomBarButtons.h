#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/ABasicButton.h"

namespace dozu {

/// Leads to the constructor list.
class SubsButton : public ABasicButton {
public:
    SubsButton()
        : ABasicButton("ms_subscriptionsButton")
    {
    }
};

/// Highlighted while constructors are shown.
class SubsButton2 : public ABasicButton {
public:
    SubsButton2()
        : ABasicButton("ms_subscriptionsButtonYellow")
    {
    }
};

/// Leads to the settings.
class ControlButton : public ABasicButton {
public:
    ControlButton()
        : ABasicButton("ms_settingsButton")
    {
    }
};

/// Highlighted while the settings are shown.
class ControlButton2 : public ABasicButton {
public:
    ControlButton2()
        : ABasicButton("ms_settingsYellowButton")
    {
    }
};

/// Leads to the help.
class HelpButton : public ABasicButton {
public:
    HelpButton()
        : ABasicButton("ms_helpButton")
    {
    }
};

/// Highlighted while the help is shown.
class HelpButton2 : public ABasicButton {
public:
    HelpButton2()
        : ABasicButton("ms_2helpButton")
    {
    }
};

/// Resets a puzzle's progress.
class ReloadButton : public ABasicButton {
public:
    ReloadButton()
        : ABasicButton("inforeloadbutton")
    {
    }
};

} // namespace dozu
