#include "games/dozudazodUruzez/store/StoredForm.h"

#include "platform/codec/Amf3.h"
#include "platform/codec/DecodeError.h"

namespace dozu::stored {
namespace {

std::optional<double> numberOf(const SqlValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    throw DecodeError("A stored value is no number");
}

} // namespace

SqlValue write(double number)
{
    constexpr double largestExact = 1LL << std::numeric_limits<double>::digits;
    if (std::isnan(number))
        return {};
    if (number == std::trunc(number) && std::abs(number) <= largestExact)
        return static_cast<std::int64_t>(number);
    return number;
}

SqlValue write(int number)
{
    return std::int64_t{number};
}

SqlValue write(bool flag)
{
    return write(flag ? 1 : 0);
}

SqlValue write(const QString& text)
{
    return text.isNull() ? SqlValue() : SqlValue(text);
}

SqlValue write(const QStringList& texts)
{
    return amf3::encode(amf3::Array(texts.begin(), texts.end()));
}

SqlValue write(const Switches& switches)
{
    amf3::Array numbers;
    for (const int flag : switches)
        numbers.emplace_back(static_cast<double>(flag));
    return amf3::encode(numbers);
}

SqlValue write(const QByteArray& bytes)
{
    return amf3::encode(bytes);
}

void read(const SqlValue& value, double& number)
{
    number = numberOf(value).value_or(number);
}

void read(const SqlValue& value, int& number)
{
    using Limits = std::numeric_limits<int>;
    number = clampedInteger(numberOf(value).value_or(number), Limits::min(), Limits::max());
}

void read(const SqlValue& value, bool& flag)
{
    flag = numberOf(value).value_or(flag) != 0;
}

void read(const SqlValue& value, QString& text)
{
    if (const auto* storedText = std::get_if<QString>(&value))
        text = *storedText;
    else if (std::holds_alternative<std::monostate>(value))
        text = QString();
    else
        throw DecodeError("A stored value is no text");
}

void read(const SqlValue& value, QStringList& texts)
{
    const amf3::Value list = amf3::decode(blobOf(value));
    QStringList decoded;
    decoded.reserve(std::ssize(list.as<amf3::Array>()));
    for (const amf3::Value& element : list.as<amf3::Array>())
        decoded.append(element.as<QString>());
    texts = std::move(decoded);
}

void read(const SqlValue& value, Switches& switches)
{
    const amf3::Value list = amf3::decode(blobOf(value));
    Switches decoded;
    for (const amf3::Value& element : list.as<amf3::Array>())
        decoded.push_back(element.as<double>() != 0 ? 1 : 0);
    if (decoded.size() != switches.size())
        throw DecodeError("A stored list of switches has the wrong length");
    switches = std::move(decoded);
}

void read(const SqlValue& value, QByteArray& bytes)
{
    bytes = amf3::decode(blobOf(value)).as<QByteArray>();
}

const QByteArray& blobOf(const SqlValue& value)
{
    if (const auto* blob = std::get_if<QByteArray>(&value))
        return *blob;
    throw DecodeError("A stored value is no serialised object");
}

} // namespace dozu::stored
