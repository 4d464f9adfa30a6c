/*
 * Names the shared colours as 0xRRGGBB values with a zero alpha byte, so code that reads alpha
 * from them must supply the opacity itself.
 */
#pragma once

#include <QRgb>

/// The colours that the screens share.
namespace dozu::palette {

inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb black = 0x000000;
inline constexpr QRgb surface = 0xF1F1F1;
inline constexpr QRgb charcoal = 0x242424;
inline constexpr QRgb lightBlue = 0x3F9DD9;
inline constexpr QRgb blue = 0x137BBD;
inline constexpr QRgb amber = 0xFDBA06;
inline constexpr QRgb red = 0xFF0600;
inline constexpr QRgb secondaryText = 0x747F8B;

} // namespace dozu::palette
