#pragma once

#include <functional>
#include <memory>

namespace dozu {

enum class Easing {
    Linear,
    RegularOut, ///< Quadratic.
    StrongOut,  ///< Quintic.
    StrongIn,   ///< Quintic.
};

/// A slot for one animated number, stepped once per frame. It may be stopped, restarted or destroyed from its own
/// callbacks.
class Tween {
public:
    struct Motion {
        double from = 0;
        double to = 0;
        double seconds = 0;
        Easing easing = Easing::Linear;
        std::function<void(double value)> onChange;
        /// Called after the last change of a motion that ran out; never for a stopped one.
        std::function<void()> onFinish;
    };

    Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    /// Stops the running motion and reports `from` to `onChange` at once.
    void start(Motion motion);
    void stop();

    bool isPlaying() const;
    double value() const;
    double elapsedSeconds() const;
    double from() const;
    double to() const;

    /// Moves the start or the end value of the running motion, which keeps its timing.
    void setFrom(double from);
    void setTo(double to);

private:
    struct Run;
    std::shared_ptr<Run> m_run;
};

} // namespace dozu
