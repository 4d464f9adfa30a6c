#pragma once

#include "games/dozudazodUruzez/listScreen/elements/info/DetailsBlock.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent1.h"

namespace dozu {

/// The deadline and the text of a puzzle's prize draw; empty for a puzzle without one.
class ListElementPrizeInfo : public DetailsBlock {
public:
    void setmeup(double width, const ABasicInfoObject& item) override;

private:
    std::shared_ptr<ListElementInfoComponent1> m_deadline = std::make_shared<ListElementInfoComponent1>();
    std::shared_ptr<ListElementInfoComponent1> m_info = std::make_shared<ListElementInfoComponent1>();
};

} // namespace dozu
