/*
 * Keeps one process-wide signal behind two free functions, so that code anywhere can report a
 * fatal reason without knowing who listens.
 */
#include "platform/host/FatalError.h"

#include "platform/events/Signal.h"

#include <QDebug>

namespace dozu {
namespace {

Signal<const QString&> fatalError;

} // namespace

void reportFatalError(const QString& reason)
{
    if (fatalError.hasListeners())
        fatalError.raise(reason);
    else
        qWarning().noquote() << reason;
}

Subscription onFatalError(std::function<void(const QString& reason)> handler)
{
    return fatalError.listen(std::move(handler));
}

} // namespace dozu
