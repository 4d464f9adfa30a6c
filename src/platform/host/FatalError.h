#pragma once

#include "platform/events/Subscription.h"

#include <QString>

#include <functional>

namespace dozu {

/// Reports that the app cannot go on, and returns. The host prints `reason` as one line, shuts down in order and
/// exits with a failure.
void reportFatalError(const QString& reason);

/// For the host, or for a test in its place. Without a listener the reason is only logged.
Subscription onFatalError(std::function<void(const QString& reason)> handler);

} // namespace dozu
