#pragma once

#include "games/dozudazodUruzez/menu/SideTab.h"

namespace dozu {

/// The side tab at the right edge of the landscape screen. It starts open.
class MenuTab : public SideTab {
public:
    explicit MenuTab(DozudazodUruzez& sp);

    void addMenu() override;

private:
    void setBorder(bool open) override;
    void added();
    void removed() const;

    double m_savedLeftBorder = 0;
};

} // namespace dozu
