#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"
#include "games/dozudazodUruzez/listScreen/elements/info/help/ListElementHelpComponent1.h"

namespace dozu {

/// A row of the help: the text that its item's id stands for. It takes no touches.
class ListElementBasicHelpScreen : public ListElementUpper {
public:
    double height() const override { return m_page->height(); }

private:
    void layOut(RowUpdate casee) override;

    std::shared_ptr<ListElementHelpComponent1> m_page = add<ListElementHelpComponent1>();
};

} // namespace dozu
