#pragma once

#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

namespace dozu {

/// A slot of a constructor's profile.
class ListElementProviderProfile : public PooledListElement {
public:
    explicit ListElementProviderProfile(DozudazodUruzez& controller);

    ListElementPtr makeHeaderSlot() const override;
    ListItem itemAt(int no) const override;

private:
    Recipe contentRecipe(const ListItem& item, int no) const override;
    bool isOutdated() const override;
    void afterBinding() override;

    /// The `downloadDate` of the constructor that was bound last.
    double m_lastUpdate = 0;
};

} // namespace dozu
