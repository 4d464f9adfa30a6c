#pragma once

#include <cstdint>

namespace dozu {

/// The app's one random source.
class Random {
public:
    /// A number in [0, 1).
    static double next();

    /// Makes the following numbers repeatable.
    static void seed(std::uint64_t seed);
};

} // namespace dozu
