/*
 * Fills the store of prize draws from the database and takes in new ones.
 */
#include "games/dozudazodUruzez/store/PrizedrawHandler.h"

#include "games/dozudazodUruzez/store/Stores.h"

namespace dozu {

PrizedrawHandler::PrizedrawHandler(Stores& stores)
    : m_stores(stores)
    , m_prizedraws(stores.conn(), stores.schema().prizedraws)
{
}

void PrizedrawHandler::loadPrizedraws()
{
    m_loading = m_stores.conn().execute(m_stores.schema().prizedraws.select(), [this](const SqlResult& result) {
        // A failed read ends the chain here, so the constructors are not loaded from this call.
        if (result.error)
            return;
        m_prizedraws.addRows(result);
        m_stores.puzzleProvider().loadProviders();
    });
}

void PrizedrawHandler::addNewPrizeDraw(const std::shared_ptr<APrizedrawObject>& draw)
{
    // The draw joins the store before its row is written.
    m_prizedraws.add(draw);
    m_prizedraws.writeRow(*draw);
}

} // namespace dozu
