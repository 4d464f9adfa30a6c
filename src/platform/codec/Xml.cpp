#include "platform/codec/Xml.h"

#include "platform/codec/DecodeError.h"
#include "platform/codec/ValidText.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

namespace dozu::xml {
namespace {

bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

bool isElementCalled(pugi::xml_node node, std::string_view localName)
{
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return isElement(node) && (colon == std::string_view::npos ? name : name.substr(colon + 1)) == localName;
}

pugi::xml_document load(const QByteArray& utf8)
{
    // A blank between two elements counts, as in "<b>two</b> <i>words</i>". A document type is kept as a node, so
    // that a reader can refuse one; its entities are never expanded.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype;
    pugi::xml_document document;
    const auto result = document.load_buffer(utf8.constData(), utf8.size(), options, pugi::encoding_utf8);
    if (!result)
        throw DecodeError(QString("malformed XML at offset %1: %2").arg(result.offset).arg(result.description()));
    if (std::count_if(document.begin(), document.end(), isElement) != 1)
        throw DecodeError("malformed XML: more than one root element");
    return document;
}

/// Empty when there is no declaration that reads as ASCII.
QString declaredEncoding(const QByteArray& bytes)
{
    constexpr int longestDeclaration = 200;
    static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*\sencoding\s*=\s*["']([\w.:-]+)["'])");
    return declaration.match(QString::fromLatin1(bytes.left(longestDeclaration))).captured(1);
}

/// Where the CDATA section or comment that starts at `at` ends, or `at` when none does. Inside them a reference is
/// only text.
std::size_t verbatimEnd(std::string_view text, std::size_t at)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> sections{
        {{"<![CDATA[", "]]>"}, {"<!--", "-->"}}};
    for (const auto& [start, end] : sections) {
        if (text.substr(at).starts_with(start)) {
            const std::size_t found = text.find(end, at + start.size());
            return found == std::string_view::npos ? text.size() : found + end.size();
        }
    }
    return at;
}

/// 0 to 15, or none for a character that is no hexadecimal digit.
std::optional<int> digitOf(char character)
{
    constexpr int firstLetterDigit = 10;
    const char lowerCase = static_cast<char>(character | 0x20);
    if (character >= '0' && character <= '9')
        return character - '0';
    return lowerCase >= 'a' && lowerCase <= 'f' ? std::optional(lowerCase - 'a' + firstLetterDigit) : std::nullopt;
}

/// Where the reference that starts at `at`, such as "&#0;" or "&#xD800;", ends when it names a character that no
/// text may hold; else `at`. As the parser does, it takes a lower-case "x" only and needs the semicolon.
std::size_t forbiddenReferenceEnd(std::string_view text, std::size_t at)
{
    constexpr char32_t beyondAny = 0x110000;
    const bool isHexadecimal = text.substr(at).starts_with("&#x");
    if (!isHexadecimal && !text.substr(at).starts_with("&#"))
        return at;
    const int base = isHexadecimal ? 16 : 10;
    const std::size_t digits = at + (isHexadecimal ? 3 : 2);
    std::size_t end = digits;
    char32_t code = 0;
    for (std::optional<int> digit; end < text.size() && (digit = digitOf(text[end])) && *digit < base; ++end)
        code = std::min<char32_t>(code * base + *digit, beyondAny);
    const bool isReference = end > digits && end < text.size() && text[end] == ';';
    return isReference && !mayHold(code) ? end + 1 : at;
}

/// The parser would end a text at the NUL that "&#0;" names, and turn a reference to half a surrogate pair into bytes
/// that are no UTF-8. So such references are left out before it sees them, as `validText` leaves out the characters.
QByteArray withoutForbiddenReferences(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), bytes.size());
    QByteArray kept;
    std::size_t done = 0;
    for (std::size_t at = text.find_first_of("&<"); at != std::string_view::npos; at = text.find_first_of("&<", at)) {
        const std::size_t end = text[at] == '<' ? verbatimEnd(text, at) : forbiddenReferenceEnd(text, at);
        if (text[at] == '&' && end != at) {
            kept += QByteArrayView(text.substr(done, at - done));
            done = end;
        }
        at = std::max(end, at + 1);
    }
    if (done == 0)
        return bytes;
    return kept += QByteArrayView(text.substr(done));
}

/// Walks without recursion, since outside documents may nest to any depth.
struct TextCollector : pugi::xml_tree_walker {
    QString text;

    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += QString::fromUtf8(node.value());
        return true;
    }
};

} // namespace

pugi::xml_document parse(const QByteArray& bytes)
{
    const QString encoding = declaredEncoding(bytes);
    if (encoding.isEmpty() || encoding.startsWith("utf", Qt::CaseInsensitive)) {
        // A byte-order mark, or the bytes of the first "<", tell UTF-16 and UTF-32 from UTF-8.
        const auto unicode = QStringConverter::encodingForData(bytes, u'<');
        return parse(QString(QStringDecoder(unicode.value_or(QStringConverter::Utf8)).decode(bytes)));
    }
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        throw DecodeError("XML in the unknown encoding " + encoding);
    return parse(QString(decoder.decode(bytes)));
}

pugi::xml_document parse(const QString& text)
{
    return load(withoutForbiddenReferences(validText(text).toUtf8()));
}

QString serialise(pugi::xml_node node)
{
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(stream.str());
}

QString attribute(pugi::xml_node element, const char* name)
{
    return QString::fromUtf8(element.attribute(name).value());
}

void setAttribute(pugi::xml_node element, const char* name, const QString& value)
{
    const pugi::xml_attribute existing = element.attribute(name);
    (existing ? pugi::xml_attribute(existing) : element.append_attribute(name))
        .set_value(validText(value).toUtf8().constData());
}

void setText(pugi::xml_node element, const QString& text)
{
    element.text().set(validText(text).toUtf8().constData());
}

QString text(pugi::xml_node node)
{
    TextCollector collector;
    collector.for_each(node);
    node.traverse(collector);
    return collector.text;
}

pugi::xml_node child(pugi::xml_node parent, const char* localName)
{
    return parent.find_child([&](pugi::xml_node node) { return isElementCalled(node, localName); });
}

std::vector<pugi::xml_node> children(pugi::xml_node parent, const char* localName)
{
    std::vector<pugi::xml_node> found;
    std::copy_if(parent.begin(), parent.end(), std::back_inserter(found),
                 [&](pugi::xml_node node) { return isElementCalled(node, localName); });
    return found;
}

} // namespace dozu::xml
