#pragma once

#include "games/dozudazodUruzez/backend/BackendDelegate.h"
#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"

#include <deque>

namespace dozu {

/// Sends the requests whose failure the user gets to see, and offers the failed ones to the server-unreachable
/// dialog one at a time. Every request ends in its reply handler or in `onDropped`.
class ServerCheckQueue {
public:
    /// What becomes of a failed request once the user has cancelled the dialog in this run.
    enum class AfterCancel { Drop, StillOffer };

    struct Entry {
        BackendRequest request;
        BackendConnection::ReplyHandler onReply; ///< Empty for a write.
        AfterCancel afterCancel = AfterCancel::Drop;
    };

    ServerCheckQueue(BackendConnection& connection, BackendDelegate& delegate, std::function<void()> onDropped);

    void send(const Entry& entry);
    void dialogEnded();

private:
    void loaderError2(const Entry& entry);
    void offer(const Entry& entry);
    void retryOffered();
    void dropOffered();

    BackendConnection& m_connection;
    BackendDelegate& m_delegate;
    std::function<void()> m_onDropped;
    bool m_isDialogOpen = false;
    std::optional<Entry> m_offered;
    std::deque<Entry> m_waiting;
};

} // namespace dozu
