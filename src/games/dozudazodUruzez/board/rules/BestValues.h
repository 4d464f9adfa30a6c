#pragma once

#include "platform/device/KeyValueStore.h"

#include <optional>

namespace dozu {

/// What a finished game is measured by; less is better.
struct GameValues {
    int seconds = 0;
    int mistakes = 0;
    int hints = 0;

    bool operator==(const GameValues&) const = default;
};

/// The best values reached on this device in one kind of puzzle. Each may come from a different game.
class BestValues {
public:
    BestValues(int width, int height, const QString& language, int difficulty);

    /// None before the first game of this kind.
    std::optional<GameValues> best() const;
    void record(const GameValues& game);

private:
    KeyValueStore m_store;
};

} // namespace dozu
