#pragma once

#include "platform/events/Subscription.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

namespace dozu {

/// The engine behind `Clock`, `Timer` and `Frames`: it knows the time and calls what falls due, in order. On real
/// time one Qt timer wakes it for the earliest alarm.
class Scheduler {
public:
    /// Moments closer than this many milliseconds are the same; sixtieths of a second do not add up exactly.
    static constexpr double tolerance = 1e-4;

    static Scheduler& instance();

    double ticks() const;
    double epochMilliseconds() const;

    /// Calls back when `ticks` reaches `due`, and from then on at every `interval` if there is one.
    Subscription schedule(double due, std::function<void()> callback, std::optional<double> interval = {});

    void beginManualTime(double epochMilliseconds);
    void advanceManualTime(double milliseconds);
    void endManualTime();

private:
    struct Alarm : Subscription::Link {
        std::function<void()> callback;
        std::optional<double> interval;
    };
    struct ManualTime {
        double ticks;
        double epochAtTickZero;
    };

    Scheduler();

    void runAlarmsUpTo(double moment);
    void ring(const std::shared_ptr<Alarm>& alarm, double due);
    void armWakeUp();

    QElapsedTimer m_realTime;
    double m_realTimeOffset = 0;
    std::optional<ManualTime> m_manual;
    std::multimap<double, std::weak_ptr<Alarm>> m_alarms;
    std::optional<QTimer> m_wakeUp;
};

} // namespace dozu
