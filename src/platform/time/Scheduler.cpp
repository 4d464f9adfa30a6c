/*
 * Keeps alarms sorted by due time and rings them as the clock reaches them. On real time a
 * single-shot Qt timer sleeps until the earliest one, runs what is due and is armed again; on
 * manual time that timer rests and `advanceManualTime` moves the clock from alarm to alarm. Both
 * ways meet in `runAlarmsUpTo`.
 */
#include "platform/time/Scheduler.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace dozu {

Scheduler::Scheduler()
{
    m_realTime.start();
}

Scheduler& Scheduler::instance()
{
    static Scheduler scheduler;
    return scheduler;
}

double Scheduler::ticks() const
{
    constexpr double nanosecondsPerMillisecond = 1e6;
    if (m_manual)
        return m_manual->ticks;
    return m_realTimeOffset + static_cast<double>(m_realTime.nsecsElapsed()) / nanosecondsPerMillisecond;
}

double Scheduler::epochMilliseconds() const
{
    if (m_manual)
        return m_manual->epochAtTickZero + std::floor(m_manual->ticks + tolerance);
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

Subscription Scheduler::schedule(double due, std::function<void()> callback, std::optional<double> interval)
{
    auto alarm = std::make_shared<Alarm>();
    alarm->callback = std::move(callback);
    alarm->interval = interval;
    // The map holds the alarm weakly: the subscription owns it, and an entry whose alarm is gone
    // is skipped when due.
    const auto entry = m_alarms.emplace(due, alarm);
    if (entry == m_alarms.begin())
        armWakeUp();
    return Subscription(std::move(alarm));
}

void Scheduler::beginManualTime(double epochMilliseconds)
{
    // Starting on a whole millisecond at which a frame falls makes every run the same.
    constexpr double threeFrames = 50;
    // Rounding up keeps ticks from running backwards: 1234.5 starts at 1250.
    const double start = std::ceil(ticks() / threeFrames) * threeFrames;
    m_manual = ManualTime{start, std::floor(epochMilliseconds) - start};
    if (m_wakeUp)
        m_wakeUp->stop();
}

void Scheduler::advanceManualTime(double milliseconds)
{
    const double end = m_manual->ticks + milliseconds;
    runAlarmsUpTo(end);
    m_manual->ticks = std::max(m_manual->ticks, end);
}

void Scheduler::endManualTime()
{
    // Read while manual time still applies, so that real time carries on from the same tick.
    m_realTimeOffset = ticks();
    m_realTime.start();
    m_manual.reset();
    armWakeUp();
}

void Scheduler::runAlarmsUpTo(double moment)
{
    while (!m_alarms.empty() && m_alarms.begin()->first <= moment + tolerance) {
        // Taken out before it rings, because the callback may add alarms; those due by `moment`
        // still run in this loop.
        const auto entry = m_alarms.extract(m_alarms.begin());
        if (m_manual)
            m_manual->ticks = std::max(m_manual->ticks, entry.key());
        if (const auto alarm = entry.mapped().lock(); alarm && alarm->connected)
            ring(alarm, entry.key());
    }
}

void Scheduler::ring(const std::shared_ptr<Alarm>& alarm, double due)
{
    if (!alarm->interval) {
        alarm->connected = false;
        // Moved out of the alarm, the function stays alive until it returns, even if its
        // subscription is replaced meanwhile.
        std::exchange(alarm->callback, nullptr)();
        return;
    }
    // Beats that were missed, as while the device slept, are dropped.
    const double missedBeats = std::max(0.0, std::floor((ticks() - due) / *alarm->interval));
    // Due at 100 with an interval of 20 and rung at 165, it missed 3 beats and is next due at 180.
    m_alarms.emplace(due + (missedBeats + 1) * *alarm->interval, alarm);
    alarm->callback();
}

void Scheduler::armWakeUp()
{
    if (m_manual || m_alarms.empty() || !QCoreApplication::instance())
        return;
    if (!m_wakeUp) {
        m_wakeUp.emplace();
        m_wakeUp->setSingleShot(true);
        m_wakeUp->setTimerType(Qt::PreciseTimer);
        m_wakeUp->callOnTimeout([this] {
            runAlarmsUpTo(ticks());
            armWakeUp();
        });
        qAddPostRoutine([] { instance().m_wakeUp.reset(); });
    }
    constexpr double longestSleep = 3'600'000;
    // Rounded up so as not to wake early. An alarm beyond the longest sleep just has the timer
    // armed again.
    m_wakeUp->start(static_cast<int>(std::clamp(std::ceil(m_alarms.begin()->first - ticks()), 0.0, longestSleep)));
}

} // namespace dozu
