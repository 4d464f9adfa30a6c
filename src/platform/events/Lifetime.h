#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace dozu {

/// Keeps `object` alive until the current frame has ended, so that a handler can let go of the very object that
/// is calling it. Taking a display object off its parent does this by itself.
void retire(std::shared_ptr<void> object);

/// Destroys what was retired.
void releaseRetired();
/// Destroys what was retired, the oldest first, for about so much processor time, and has a frame come for the rest,
/// so that letting go of a large game stands the app still no longer than a small one. The frame clock calls it after
/// each frame.
void releaseSomeRetired(std::chrono::microseconds processorTime);

/// Has `release` called at the next shutdown, before the GPU context goes. Later registrations run first.
void atShutdown(std::function<void()> release);

/// Releases all class-wide state, so that the app can end, or start again in the same process.
void shutDownClassWideState();

/// Class-wide state that owns something: made at first use and released at shutdown.
template <typename T>
class ClassWide {
public:
    T& operator*()
    {
        if (!m_value) {
            m_value = std::make_unique<T>();
            atShutdown([this] { m_value.reset(); });
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> m_value;
};

} // namespace dozu
