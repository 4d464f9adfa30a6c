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

private:
    QSocketNotifier m_notifier{QSocketNotifier::Read};
};

} // namespace dozu
