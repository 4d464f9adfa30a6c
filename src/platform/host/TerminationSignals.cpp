#include "platform/host/TerminationSignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace dozu {
namespace {

std::atomic<int> wakeUp = -1;
/// Unlike the wake-up, which the event loop takes, this stays set.
std::atomic<bool> hasCome = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void setHandler(void (*handler)(int))
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, handler);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
{
    hasCome = false;
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        eventfd_t count = 0;
        if (eventfd_read(wakeUp, &count) == 0)
            onSignal();
    });
    m_notifier.setSocket(wakeUp.load());
    m_notifier.setEnabled(true);
    setHandler([](int) {
        hasCome = true;
        eventfd_write(wakeUp, 1);
    });
}

TerminationSignals::~TerminationSignals()
{
    // A signal that comes while the process is ending anyway must not spoil its exit code.
    setHandler(SIG_IGN);
    m_notifier.setEnabled(false);
    close(wakeUp.exchange(-1));
}

bool TerminationSignals::hasArrived() const
{
    return hasCome;
}

} // namespace dozu
