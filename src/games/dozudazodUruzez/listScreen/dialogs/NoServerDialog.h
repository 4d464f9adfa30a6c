#pragma once

#include "games/dozudazodUruzez/backend/FailedRequest.h"
#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

/// Reports a request that did not reach the server, and offers to send it again.
class NoServerDialog : public Dialog {
public:
    /// Set by CANCEL for the rest of the run; failed downloads are then dropped without asking.
    static inline bool cancelled = false;

    NoServerDialog(DozudazodUruzez& controller, FailedRequest request);

private:
    void retry();
    void cancel();
    void done() override;

    FailedRequest m_request;
};

} // namespace dozu
