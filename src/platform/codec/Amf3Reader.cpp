/*
 * Decodes one AMF 3 value by recursive descent over a view of the input. Simple values are read in
 * place; the others begin with a header that either gives a length or traits, or points back to an
 * earlier object. Three tables, for texts, traits and object positions, grow in the order of the
 * input, because references are indexes into them. All bytes pass through take(), which guards the
 * end of the input and the total amount read.
 */
#include "platform/codec/Amf3.h"
#include "platform/codec/Amf3Format.h"
#include "platform/codec/DecodeError.h"

#include <QScopedValueRollback>
#include <QStringList>
#include <QtEndian>

namespace dozu::amf3 {
namespace {

constexpr int deepestNesting = 64;

/// References may have the input read this many times over, and small inputs somewhat more.
constexpr qsizetype mostExpansion = 16;
// An input of 1,000 bytes may have 16,000 + 65,536 = 81,536 bytes read in total, re-reading
// included.
constexpr qsizetype extraAllowance = 65'536;

[[noreturn]] void fail(const QString& reason)
{
    throw DecodeError("AMF 3 data " + reason);
}

template <typename T>
T referenced(const std::vector<T>& table, std::size_t index)
{
    if (index >= table.size())
        fail("refers to something that it does not hold");
    return table[index];
}

/// An object reference is resolved by reading its target's bytes again, so nothing is copied in advance.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
        , m_allowance(bytes.size() * mostExpansion + extraAllowance)
    {
    }

    Value readWhole()
    {
        Value value = readValue();
        if (m_position != m_bytes.size())
            fail("goes on after its value");
        return value;
    }

private:
    struct Traits {
        QString alias;
        QStringList sealedNames;
        bool isDynamic = false;
    };

    Value readValue()
    {
        // The outermost value has depth 1, and the rollback restores the depth on return as well
        // as on an exception. A reference costs one more level than its target.
        const QScopedValueRollback nesting(m_depth, m_depth + 1);
        if (m_depth > deepestNesting)
            fail("nests too deeply");

        // The position of the marker is kept, not that of the header, since a later reference
        // starts again with readValue().
        const qsizetype start = m_position;
        switch (const Marker marker{read<std::uint8_t>()}) {
        case Marker::Undefined:
        case Marker::Null:
            return nullptr;
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return readInteger();
        case Marker::Double:
            return read<double>();
        case Marker::String:
            return readText();
        default:
            return readReferable(marker, start);
        }
    }

    Value readReferable(Marker marker, qsizetype start)
    {
        const std::uint32_t header = readU29();
        const std::uint32_t length = header >> 1;
        // A header of 5 is binary 101: inline, with length 2. A header of 4 is binary 100: a
        // reference to entry 2.
        if (!(header & inlineFlag))
            return readAgain(referenced(m_objectPositions, header >> 1));
        // The position is recorded before the contents are read, so outer objects get lower
        // indexes than those inside them. An object that refers to itself is thereby found, and
        // reading it again goes on until a limit stops it.
        remember(m_objectPositions, start);

        switch (marker) {
        case Marker::Array:
            if (!readText().isEmpty())
                fail("holds an array with named elements");
            return readElements(length);
        case Marker::Object:
            return readObject(readTraits(header));
        case Marker::ByteArray:
            // The copy lets the value outlive the input that the view points into.
            return take(length).toByteArray();
        case Marker::IntVector:
            return readNumberVector<std::int32_t>("int", length);
        case Marker::UintVector:
            return readNumberVector<std::uint32_t>("uint", length);
        case Marker::DoubleVector:
            return readNumberVector<double>("Number", length);
        case Marker::ObjectVector:
            skipFixedLengthFlag();
            // Braces guarantee evaluation from left to right, which matters because the alias
            // precedes the elements in the input.
            return Vector{readText(), readElements(length)};
        default:
            fail("holds a value of an unknown type");
        }
    }

    Value readAgain(qsizetype position)
    {
        // After the target has been read, the position returns to just behind the reference, and
        // the earlier mode comes back too, which may already be re-reading.
        const QScopedValueRollback place(m_position, position);
        const QScopedValueRollback mode(m_isRereading, true);
        return readValue();
    }

    Array readElements(std::uint32_t count)
    {
        Array elements;
        // The array grows as elements arrive instead of reserving the stated count, so an inflated
        // count fails at the end of the input without a huge allocation.
        while (elements.size() < count)
            elements.push_back(readValue());
        return elements;
    }

    template <typename Number>
    Vector readNumberVector(const char* alias, std::uint32_t count)
    {
        skipFixedLengthFlag();
        Vector vector{alias};
        while (vector.elements.size() < count)
            vector.elements.emplace_back(static_cast<double>(read<Number>()));
        return vector;
    }

    Object readObject(const Traits& traits)
    {
        Object object{traits.alias};
        // Sealed members carry no names of their own here; their values follow in the order of the
        // traits' names.
        for (const QString& name : traits.sealedNames)
            object.members.push_back({name, readValue()});
        if (traits.isDynamic) {
            // An empty name ends the dynamic members.
            for (QString name = readText(); !name.isEmpty(); name = readText())
                object.members.push_back({name, readValue()});
        }
        return object;
    }

    Traits readTraits(std::uint32_t header)
    {
        // Here the two lowest bits are flags, so the index of earlier traits starts at the third.
        if (!(header & inlineTraitsFlag))
            return referenced(m_traits, header >> 2);
        if (header & externalisableFlag)
            fail("holds an object with an encoding of its own");
        Traits traits{.alias = readText(), .isDynamic = (header & dynamicFlag) != 0};
        // The count of sealed names lies above four flag bits. A header of 43, binary 101011,
        // means inline traits, dynamic, with two sealed names.
        while (traits.sealedNames.size() < header >> 4)
            traits.sealedNames << readText();
        remember(m_traits, traits);
        return traits;
    }

    QString readText()
    {
        const std::uint32_t header = readU29();
        if (!(header & inlineFlag))
            return referenced(m_texts, header >> 1);
        const QString text = QString::fromUtf8(take(header >> 1));
        // The empty text gets no table entry; adding one would shift the index of every later
        // text.
        if (header >> 1 != 0)
            remember(m_texts, text);
        return text;
    }

    double readInteger()
    {
        const auto bits = static_cast<std::int32_t>(readU29());
        // The upper half of the 29-bit range stands for negative numbers: 536,870,911 becomes
        // 536,870,911 - 536,870,912 = -1.
        return bits < integerRange / 2 ? bits : bits - integerRange;
    }

    std::uint32_t readU29()
    {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const auto byte = read<std::uint8_t>();
            // The remainder drops the continuation flag. The bytes 0x81 0x00 give 1, then 1 << 7 |
            // 0 = 128.
            number = number << 7 | byte % continuesFlag;
            if (!(byte & continuesFlag))
                return number;
        }
        // A fourth byte has no flag and adds all eight bits, which makes 7 + 7 + 7 + 8 = 29.
        return number << 8 | read<std::uint8_t>();
    }

    void skipFixedLengthFlag() { take(1); }

    template <typename Number>
    Number read()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    QByteArrayView take(qsizetype count)
    {
        // Comparing with the bytes that remain avoids adding a large count to the position.
        if (count > m_bytes.size() - m_position)
            fail("ends too early");
        // Bytes read again are charged again, which bounds the work of references nested in
        // references.
        m_allowance -= count;
        if (m_allowance < 0)
            fail("expands beyond reason");
        m_position += count;
        return m_bytes.sliced(m_position - count, count);
    }

    template <typename T>
    void remember(std::vector<T>& table, const T& entry)
    {
        // A second pass meets entries that are already in the tables; adding them again would
        // shift the indexes of what follows.
        if (!m_isRereading)
            table.push_back(entry);
    }

    QByteArrayView m_bytes;
    qsizetype m_allowance;
    qsizetype m_position = 0;
    int m_depth = 0;
    bool m_isRereading = false;
    std::vector<QString> m_texts;
    std::vector<Traits> m_traits;
    std::vector<qsizetype> m_objectPositions;
};

} // namespace

Value decode(const QByteArray& bytes)
{
    return Reader(bytes).readWhole();
}

} // namespace dozu::amf3
