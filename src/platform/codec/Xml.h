#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <vector>

/// Qt-flavoured helpers around pugixml, which loads no DTD and no external entity.
namespace dozu::xml {

/// Both throw `DecodeError` when the input is not well-formed. Bytes are decoded as their declaration says.
/// White space between elements is kept as text. A character that no text may hold, whether it stands in the input
/// or a reference such as "&#0;" names it, is left out alone (`validText`), so texts and attributes never hold one.
pugi::xml_document parse(const QByteArray& bytes);
pugi::xml_document parse(const QString& text);

/// The node without declaration or indentation.
QString serialise(pugi::xml_node node);

/// Empty when the attribute is missing.
QString attribute(pugi::xml_node element, const char* name);

/// Both leave out the characters that no text may hold (`validText`), XML's forbidden ones among them, so that
/// whatever they are given, what is written stays XML.
void setAttribute(pugi::xml_node element, const char* name, const QString& value);
void setText(pugi::xml_node element, const QString& text);

/// All text inside the node, that of nested elements included.
QString text(pugi::xml_node node);

/// Child elements by name, whatever their namespace prefix. `child` gives an empty node when there is none.
pugi::xml_node child(pugi::xml_node parent, const char* localName);
std::vector<pugi::xml_node> children(pugi::xml_node parent, const char* localName);

} // namespace dozu::xml
