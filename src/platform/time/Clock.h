#pragma once

namespace dozu {

/// The app's one clock. Timers, tweens and frames all follow it.
class Clock {
public:
    /// Whole milliseconds since the Unix epoch.
    static double now();

    /// Milliseconds on a scale that never jumps; for measuring durations.
    static double ticks();
};

/// Replaces the real clock while it lives: time passes only in `advance`. Only one exists at a time.
class ManualClock {
public:
    explicit ManualClock(double epochMilliseconds);
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Lets time pass, running every timer and frame that falls due, each at its own moment.
    void advance(double milliseconds);
};

} // namespace dozu
