#pragma once

#include <cstdint>

/// The constants of the AMF 3 wire format, shared by its reader and its writer.
namespace dozu::amf3 {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
};

/// Integers and headers have 29 bits: up to three bytes of seven bits and a continuation flag, then one of eight.
inline constexpr std::int32_t integerRange = 1 << 29;
inline constexpr std::uint8_t continuesFlag = 0x80;

/// The low bits of a header. Without `inlineFlag` the rest is the index of something that came earlier.
inline constexpr std::uint32_t inlineFlag = 0b0001;
inline constexpr std::uint32_t inlineTraitsFlag = 0b0010;
inline constexpr std::uint32_t externalisableFlag = 0b0100;
inline constexpr std::uint32_t dynamicFlag = 0b1000;

} // namespace dozu::amf3
