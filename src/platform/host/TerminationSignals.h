#pragma once

#include <QSocketNotifier>

#include <functional>

namespace dozu {

/// While it lives, SIGTERM, SIGINT and SIGHUP call back in the event loop instead of ending the process.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();

    /// Whether one of them has come since it was made. A wait outside the event loop asks this, and ends once it holds.
    bool hasArrived() const;

private:
    QSocketNotifier m_notifier{QSocketNotifier::Read};
};

} // namespace dozu
