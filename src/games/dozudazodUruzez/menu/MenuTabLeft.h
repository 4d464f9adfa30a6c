#pragma once

#include "games/dozudazodUruzez/menu/SideTab.h"

namespace dozu {

/// The side tab at the left edge of the landscape screen. It starts open.
class MenuTabLeft : public SideTab {
public:
    explicit MenuTabLeft(DozudazodUruzez& sp);

    void addMenu() override;

private:
    void setBorder(bool open) override;
    void added();
    void removed() const;

    double m_savedRightBorder = 0;
};

} // namespace dozu
