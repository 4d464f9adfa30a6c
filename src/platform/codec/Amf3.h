#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <variant>
#include <vector>

/// Object serialisation in the AMF 3 format.
namespace dozu::amf3 {

struct Value;
struct Member;

using Array = std::vector<Value>;

/// An object of a class with an alias has sealed members; one without is written as dynamic.
struct Object {
    QString alias;
    std::vector<Member> members;

    /// Null when there is no such member.
    const Value* find(const QString& name) const;
};

/// A typed vector of objects.
struct Vector {
    QString elementAlias;
    std::vector<Value> elements;
};

/// Whole numbers that fit 29 bits are written as integers, all others as doubles; both read back as `double`.
/// Undefined reads as null.
struct Value : std::variant<std::nullptr_t, bool, double, QString, QByteArray, Array, Vector, Object> {
    using variant::variant;

    /// Throws `DecodeError` when the value is of another type.
    template <typename T>
    const T& as() const
    {
        if (const T* value = std::get_if<T>(this))
            return *value;
        throwWrongType();
    }

    bool isNull() const { return index() == 0; }

private:
    [[noreturn]] static void throwWrongType();
};

struct Member {
    QString name;
    Value value;
};

QByteArray encode(const Value& value);

/// Throws `DecodeError` on bytes that are damaged, nest too deeply or expand beyond reason.
Value decode(const QByteArray& bytes);

} // namespace dozu::amf3
