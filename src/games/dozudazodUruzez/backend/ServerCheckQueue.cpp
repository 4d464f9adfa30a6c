/*
 * Sends requests and passes failed ones to the dialog singly: one is offered, later failures wait
 * until dialogEnded puts them through loaderError2 again.
 */
#include "games/dozudazodUruzez/backend/ServerCheckQueue.h"

namespace dozu {

ServerCheckQueue::ServerCheckQueue(BackendConnection& connection, BackendDelegate& delegate,
                                   std::function<void()> onDropped)
    : m_connection(connection)
    , m_delegate(delegate)
    , m_onDropped(std::move(onDropped))
{
}

void ServerCheckQueue::send(const Entry& entry)
{
    m_connection.send(
        entry.request,
        {.onReply = entry.onReply, .onFailure = [this, entry] { loaderError2(entry); }, .onBadReply = m_onDropped});
}

void ServerCheckQueue::dialogEnded()
{
    dropOffered();
    // Cleared before the loop, so that the first waiting entry can open the dialog anew while the
    // rest queue up again. The exchange empties m_waiting first, as loaderError2 appends to it.
    m_isDialogOpen = false;
    for (const Entry& entry : std::exchange(m_waiting, {}))
        loaderError2(entry);
}

void ServerCheckQueue::loaderError2(const Entry& entry)
{
    if (entry.afterCancel == AfterCancel::Drop && m_delegate.isNoServerDialogCancelled())
        m_onDropped();
    else if (m_isDialogOpen)
        m_waiting.push_back(entry);
    else
        offer(entry);
}

void ServerCheckQueue::offer(const Entry& entry)
{
    m_isDialogOpen = true;
    m_offered = entry;
    m_delegate.showNoServerDialog({.retry = [this] { retryOffered(); }, .giveUp = [this] { dropOffered(); }});
}

void ServerCheckQueue::retryOffered()
{
    // Taking the entry out makes a second call do nothing and keeps dialogEnded from dropping a
    // request that was sent again.
    if (const auto entry = std::exchange(m_offered, std::nullopt))
        send(*entry);
}

void ServerCheckQueue::dropOffered()
{
    if (std::exchange(m_offered, std::nullopt))
        m_onDropped();
}

} // namespace dozu
