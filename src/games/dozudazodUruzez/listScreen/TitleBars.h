#pragma once

#include "games/dozudazodUruzez/buttons/BackWrapper.h"
#include "games/dozudazodUruzez/listScreen/ListBar.h"
#include "games/dozudazodUruzez/listScreen/ListScreenMode.h"

namespace dozu {

/// A top bar with a back button and a title.
class TitleBar : public ListBar {
protected:
    /// Without a `target` the button leads to the mode that the user came from.
    TitleBar(DozudazodUruzez& controller, ListScreen1& screen, const QString& titleKey,
             std::optional<ListScreenMode> target);

private:
    BackWrapper m_back;
};

class LeisteTopProvidersProfiles : public TitleBar {
public:
    LeisteTopProvidersProfiles(DozudazodUruzez& controller, ListScreen1& screen)
        : TitleBar(controller, screen, "constrProfile", ListScreenMode::Providers)
    {
    }
};

class LeisteTopOptions : public TitleBar {
public:
    LeisteTopOptions(DozudazodUruzez& controller, ListScreen1& screen)
        : TitleBar(controller, screen, "optionsTitle", ListScreenMode::Puzzles)
    {
    }
};

class LeisteTopInfo : public TitleBar {
public:
    LeisteTopInfo(DozudazodUruzez& controller, ListScreen1& screen)
        : TitleBar(controller, screen, "infoscreen", ListScreenMode::Puzzles)
    {
    }
};

class LeisteTopHelp : public TitleBar {
public:
    LeisteTopHelp(DozudazodUruzez& controller, ListScreen1& screen)
        : TitleBar(controller, screen, "helpscreen", std::nullopt)
    {
    }
};

} // namespace dozu
