#pragma once

#include "games/dozudazodUruzez/listScreen/ListBar.h"
#include "games/dozudazodUruzez/listScreen/ListScreenMode.h"

namespace dozu {

/// The list screen's top bar. It shows the bar of the present mode.
class LeisteTop : public Sprite {
public:
    LeisteTop(DozudazodUruzez& controller, ListScreen1& screen);

    void refresh();

    /// Of the background picture, which is higher than the bar looks.
    double height() const override { return m_background->height(); }

private:
    ImagePtr m_background;
    std::map<ListScreenMode, std::shared_ptr<ListBar>> m_bars;
};

} // namespace dozu
