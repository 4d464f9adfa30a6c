/*
 * Turns a tree of values into AMF3 bytes. The visit in `writeValue` picks the `write` overload for
 * the content, which puts down a marker and then the payload; containers call `writeValue` again
 * for their elements, so nested data means recursion. Texts and traits that were written before
 * are replaced by an index into a table. A reader rebuilds both tables in the order of the bytes,
 * so an entry must be added exactly when it is written inline.
 */
#include "platform/codec/Amf3.h"
#include "platform/codec/Amf3Format.h"

#include <QHash>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace dozu::amf3 {
namespace {

// NaN fails the comparison with its own floor, and the infinities fail the range check, so they
// all go out as doubles.
bool fitsInteger(double number)
{
    // Minus zero equals zero, but as an integer it would lose its sign.
    const bool isNegativeZero = number == 0 && std::signbit(number);
    return number == std::floor(number) && number >= -integerRange / 2.0 && number < integerRange / 2.0 &&
           !isNegativeZero;
}

class Writer {
public:
    QByteArray bytes;

    void writeValue(const Value& value)
    {
        std::visit([this](const auto& content) { write(content); }, static_cast<const Value::variant&>(value));
    }

private:
    void write(std::nullptr_t) { write(Marker::Null); }
    void write(bool flag) { write(flag ? Marker::True : Marker::False); }
    void write(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }

    void write(double number)
    {
        if (fitsInteger(number)) {
            write(Marker::Integer);
            // Negative numbers wrap into the upper half of the range: -1 becomes `integerRange -
            // 1`.
            writeU29(static_cast<std::int32_t>(number) & (integerRange - 1));
            return;
        }
        write(Marker::Double);
        bytes.resize(bytes.size() + qsizetype{sizeof number});
        qToBigEndian(number, bytes.end() - sizeof number);
    }

    void write(const QString& text)
    {
        write(Marker::String);
        writeText(text);
    }

    void write(const QByteArray& content)
    {
        write(Marker::ByteArray);
        writeLength(content.size());
        bytes += content;
    }

    void write(const Array& array)
    {
        write(Marker::Array);
        writeLength(array.size());
        // The empty text ends the list of named entries, of which there are none, before the
        // elements follow.
        writeText({});
        for (const Value& element : array)
            writeValue(element);
    }

    void write(const Vector& vector)
    {
        constexpr std::uint8_t variableLength = 0;
        write(Marker::ObjectVector);
        writeLength(vector.elements.size());
        writeByte(variableLength);
        writeText(vector.elementAlias);
        for (const Value& element : vector.elements)
            writeValue(element);
    }

    void write(const Object& object)
    {
        const bool isDynamic = object.alias.isEmpty();
        write(Marker::Object);
        writeTraits(object, isDynamic);
        for (const Member& member : object.members) {
            if (isDynamic)
                writeText(member.name);
            writeValue(member.value);
        }
        // An empty name ends the pairs of name and value. Sealed members need no such end, as the
        // traits state their count.
        if (isDynamic)
            writeText({});
    }

    void writeTraits(const Object& object, bool isDynamic)
    {
        // The order of the names counts, so the same members in another order get traits of their
        // own. Objects without an alias all share one entry, which holds just the empty alias.
        const auto sameTraits = [&](const QStringList& names) {
            const std::size_t sealed = isDynamic ? 0 : object.members.size();
            if (names.front() != object.alias || static_cast<std::size_t>(names.size()) != sealed + 1)
                return false;
            for (std::size_t i = 0; i < sealed; ++i) {
                if (names[static_cast<qsizetype>(i) + 1] != object.members[i].name)
                    return false;
            }
            return true;
        };
        // Looked for before any list is made, as a long vector repeats the traits of its first object.
        if (const auto known = std::ranges::find_if(m_traits, sameTraits); known != m_traits.end()) {
            writeU29((known - m_traits.begin()) << 2 | inlineFlag);
            return;
        }
        QStringList names{object.alias};
        if (!isDynamic) {
            for (const Member& member : object.members)
                names << member.name;
        }
        m_traits << names;
        writeU29((names.size() - 1) << 4 | (isDynamic ? dynamicFlag : 0) | inlineTraitsFlag | inlineFlag);
        for (const QString& name : names)
            writeText(name);
    }

    void writeText(const QString& text)
    {
        if (const auto known = m_texts.constFind(text); known != m_texts.cend()) {
            writeU29(*known << 1);
            return;
        }
        // The empty text gets no index, since AMF3 never sends it by reference; counting it would
        // shift all later indices.
        if (!text.isEmpty())
            m_texts.insert(text, m_texts.size());
        const QByteArray utf8 = text.toUtf8();
        writeLength(utf8.size());
        bytes += utf8;
    }

    void writeLength(std::size_t length) { writeU29(length << 1 | inlineFlag); }

    // Writes seven bits a byte, highest first, but eight in a fourth byte. So 200 becomes 0x81
    // 0x48: 200 >> 7 is 1, plus the flag, and 200 % 128 is 72.
    void writeU29(std::size_t number)
    {
        const bool needsFourBytes = number >> 21 != 0;
        for (int shift = needsFourBytes ? 22 : 14; shift >= 7; shift -= 7) {
            // With four bytes, a leading group of zero is written too: 1 << 21 shifted by 22
            // leaves 0, yet a reader must count that byte to reach the fourth.
            if (needsFourBytes || number >> shift != 0)
                writeByte(number >> shift | continuesFlag);
        }
        writeByte(needsFourBytes ? number : number % continuesFlag);
    }

    void writeByte(std::size_t lowestByte) { bytes += static_cast<char>(lowestByte); }

    QHash<QString, qsizetype> m_texts;
    QList<QStringList> m_traits; ///< Each is an alias followed by the sealed members' names.
};

} // namespace

QByteArray encode(const Value& value)
{
    Writer writer;
    writer.writeValue(value);
    return writer.bytes;
}

} // namespace dozu::amf3
