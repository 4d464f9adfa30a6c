#include "platform/codec/Xml.h"

#include "platform/codec/DecodeError.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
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

pugi::xml_document load(const QByteArray& bytes, pugi::xml_encoding encoding)
{
    // A blank between two elements counts, as in "<b>two</b> <i>words</i>". A document type is kept as a node, so
    // that a reader can refuse one; its entities are never expanded.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype;
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.constData(), bytes.size(), options, encoding);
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

/// Half a surrogate pair counts as forbidden, and a whole one is let through as it is.
bool isForbidden(QChar character)
{
    if (character < u' ')
        return character != u'\t' && character != u'\n' && character != u'\r';
    return character.isSurrogate() || character == u'\uFFFE' || character == u'\uFFFF';
}

QByteArray legalUtf8(const QString& text)
{
    QString legal;
    legal.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const bool isPair =
            text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
        if (isPair)
            legal += QStringView(text).sliced(index++, 2);
        else if (!isForbidden(text[index]))
            legal += text[index];
    }
    return legal.toUtf8();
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
    if (encoding.isEmpty() || encoding.startsWith("utf", Qt::CaseInsensitive))
        return load(bytes, pugi::encoding_auto);
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        throw DecodeError("XML in the unknown encoding " + encoding);
    return parse(QString(decoder.decode(bytes)));
}

pugi::xml_document parse(const QString& text)
{
    return load(text.toUtf8(), pugi::encoding_utf8);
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
    (existing ? pugi::xml_attribute(existing) : element.append_attribute(name)).set_value(legalUtf8(value).constData());
}

void setText(pugi::xml_node element, const QString& text)
{
    element.text().set(legalUtf8(text).constData());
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
