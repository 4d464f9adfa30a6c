/*
 * Holds the AMF3 encoder and decoder to byte strings spelt out in hex. Known values are checked in
 * both directions, then references, typed number vectors and input that has to be refused. Bad
 * input must end in a DecodeError, however deep or repetitive it is.
 */
#include "platform/codec/Amf3.h"

#include "platform/codec/DecodeError.h"

#include <gtest/gtest.h>

namespace dozu::amf3 {
namespace {

QByteArray bytes(const char* hex)
{
    // QByteArray::fromHex skips the spaces that part the fields.
    return QByteArray::fromHex(hex);
}

TEST(Amf3, MatchesHandWorkedVectorsBothWays)
{
    const Object cell{"C", {{"n", 1.0}}};
    // Integers carry seven bits in a byte and eight in a fourth, so 128 is 81 00, and 268435456 no
    // longer fits and becomes a double. The last "b" is 06 02, string reference 1, as the empty
    // text takes no place in the table.
    const std::pair<Value, const char*> cases[] = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {127.0, "04 7f"},
        {128.0, "04 81 00"},
        {16384.0, "04 81 80 00"},
        {2097151.0, "04 ff ff 7f"},
        {2097152.0, "04 80 c0 80 00"},
        {268435455.0, "04 bf ff ff ff"},
        {-1.0, "04 ff ff ff ff"},
        {-268435456.0, "04 c0 80 80 00"},
        {268435456.0, "05 41b0000000000000"},
        {1.5, "05 3ff8000000000000"},
        {qQNaN(), "05 7ff8000000000000"},
        {QString("ü"), "06 05 c3bc"},
        {QByteArray("\0\1", 2), "0c 05 0001"},
        {Array{QString(), QString("a"), QString("b"), QString("b")}, "09 09 01  06 01  06 03 61  06 03 62  06 02"},
        {Object{"", {{"k", true}}}, "0a 0b 01  03 6b 03  01"},
        {Vector{"C", {cell, cell}}, "10 05 00 03 43  0a 13 00 03 6e 04 01  0a 01 04 01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(encode(value).toHex().toStdString(), bytes(hex).toHex().toStdString());
        // Compared as bytes because NaN is unequal to itself.
        EXPECT_EQ(encode(decode(bytes(hex))), bytes(hex)) << hex;
    }
}

TEST(Amf3, ResolvesObjectReferencesWithoutShiftingLaterOnes)
{
    // [{k: "v"}, the same object, "w", the same text]
    const Array array = decode(bytes("09 09 01  0a 0b 01 03 6b 06 03 76 01  0a 02  06 03 77  06 04")).as<Array>();
    EXPECT_EQ(array.at(1).as<Object>().find("k")->as<QString>(), "v");
    EXPECT_EQ(array.at(1).as<Object>().find("other"), nullptr);
    // Reference 04 is string 2, after "k" and "v"; objects are numbered apart from strings.
    EXPECT_EQ(array.at(3).as<QString>(), "w");
    EXPECT_THROW(array.at(3).as<double>(), DecodeError);
}

TEST(Amf3, ReadsNumberVectors)
{
    EXPECT_EQ(decode(bytes("0d 03 00 fffffffe")).as<Vector>().elements.at(0).as<double>(), -2);
    EXPECT_EQ(decode(bytes("0e 03 00 fffffffe")).as<Vector>().elements.at(0).as<double>(), 4294967294.0);
    EXPECT_EQ(decode(bytes("0f 03 01 3ff8000000000000")).as<Vector>().elements.at(0).as<double>(), 1.5);
}

TEST(Amf3, RejectsDamagedAndHostileData)
{
    for (const char* hex : {"", "05 3ff8", "06 09 61", "06 00", "0a 01", "09 02", "0a 07 01", "7f 01", "01 01",
                            "09 ffffffff 01", "09 03 01 09 00"})
        EXPECT_THROW(decode(bytes(hex)), DecodeError) << hex;
    // The nesting must be refused before the recursion uses up the stack.
    EXPECT_THROW(decode(bytes("09 03 01").repeated(100'000)), DecodeError);

    // Thirty arrays, each holding its predecessor twice.
    QByteArray bomb = bytes("09 3f 01  09 01 01");
    // Reference index * 2 names object index, the array before this one, so the last would unfold
    // to 2^30 empty arrays.
    for (char index = 1; index <= 30; ++index)
        bomb += bytes("09 05 01") + (bytes("09") + char(index * 2)).repeated(2);
    EXPECT_THROW(decode(bomb), DecodeError);
}

} // namespace
} // namespace dozu::amf3
