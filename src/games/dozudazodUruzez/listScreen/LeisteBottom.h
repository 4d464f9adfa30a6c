#pragma once

#include "games/dozudazodUruzez/listScreen/LeisteBottomBulkDelete.h"
#include "games/dozudazodUruzez/listScreen/LeisteBottomPrincipal.h"

namespace dozu {

/// The list screen's bottom bar. It shows the bulk-delete bar while puzzles are being marked, else the principal one.
class LeisteBottom : public Sprite {
public:
    /// The part of the background above the bar proper, through which the list shows.
    static constexpr double shadowHeight = 39;

    LeisteBottom(DozudazodUruzez& controller, ListScreen1& screen);

    void refresh();

    double height() const override { return m_background->height(); }
    LeisteBottomPrincipal& leistePrincipal() { return *m_leistePrincipal; }

private:
    ListScreen1& m_screen;
    ImagePtr m_background;
    std::shared_ptr<LeisteBottomPrincipal> m_leistePrincipal;
    std::shared_ptr<LeisteBottomBulkDelete> m_leisteBulk;
};

} // namespace dozu
