#pragma once

#include <functional>

namespace dozu {

/// While it lives, an `exit` on the UI thread calls back first. Qt ends the process so, from inside the event loop,
/// when the connection to the display breaks; the callback must then neither turn the loop nor touch the display.
class SuddenExit {
public:
    explicit SuddenExit(std::function<void()> lastWords);
    SuddenExit(const SuddenExit&) = delete;
    SuddenExit& operator=(const SuddenExit&) = delete;
    ~SuddenExit();
};

} // namespace dozu
