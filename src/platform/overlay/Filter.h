#pragma once

#include <QRgb>

#include <variant>

namespace dozu {

/// A shadow behind the object or, when `inner`, inside it. At distance 0 it is a glow.
struct ShadowFilter {
    double distance = 0;
    double angleDegrees = 45;
    QRgb color = 0x000000;
    double alpha = 1;
    double blur = 4;
    double strength = 1;
    bool inner = false;

    bool operator==(const ShadowFilter&) const = default;
};

/// A lit and a shaded inner edge.
struct BevelFilter {
    double distance = 4;
    double angleDegrees = 45;
    QRgb highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    QRgb shadowColor = 0x000000;
    double shadowAlpha = 1;
    double blur = 4;
    double strength = 1;

    bool operator==(const BevelFilter&) const = default;
};

/// Distances and blurs are in the local units of the filtered object.
using Filter = std::variant<ShadowFilter, BevelFilter>;

} // namespace dozu
