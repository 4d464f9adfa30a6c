#pragma once

#include "games/dozudazodUruzez/model/APrizedrawObject.h"
#include "games/dozudazodUruzez/store/RecordStore.h"

namespace dozu {

class Stores;

/// The store of the prize draws. Draws are never removed.
class PrizedrawHandler {
public:
    explicit PrizedrawHandler(Stores& stores);

    /// Reads the stored draws and then has the constructors read.
    void loadPrizedraws();

    void addNewPrizeDraw(const std::shared_ptr<APrizedrawObject>& draw);
    /// Null when there is no such draw.
    std::shared_ptr<APrizedrawObject> getPrizedraw(double id) const { return m_prizedraws.find(id); }

private:
    Stores& m_stores;
    RecordStore<APrizedrawObject> m_prizedraws;
    Subscription m_loading;
};

} // namespace dozu
