#include "games/dozudazodUruzez/backend/IntakeTurns.h"

#include "platform/events/EventLoop.h"

#include <QDebug>

namespace dozu {

void IntakeTurns::takeIn(Slice slice)
{
    m_slices.push_back(std::move(slice));
    if (m_slices.size() == 1)
        takeInNext();
}

void IntakeTurns::takeInWhole(std::function<void()> intake)
{
    takeIn(Slice([intake = std::move(intake)] {
        intake();
        return true;
    }));
}

void IntakeTurns::takeInNext()
{
    bool isLast = true;
    try {
        isLast = m_slices.front()();
    } catch (const std::exception& error) {
        // Nothing that a slice calls throws once its reply was let in; were it to, the replies after it must still
        // be taken in.
        qWarning() << "A reply was left half taken in:" << error.what();
    }
    if (isLast)
        m_slices.pop_front();
    if (!m_slices.empty())
        m_nextTurn = EventLoop::post([this] { takeInNext(); });
}

} // namespace dozu
