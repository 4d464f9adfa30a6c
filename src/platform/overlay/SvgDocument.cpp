/*
 * Parses an SVG once and shows single elements or frames of it through pruned copies. view()
 * copies the tree, hides what does not belong to the wanted element and frame, and keeps one
 * QSvgRenderer for each such pair; bounds() and paint() draw on these. An element whose id is
 * "frame" and a number belongs to that frame only, while elements outside such groups belong to
 * every frame.
 */
#include "platform/overlay/SvgDocument.h"

#include "platform/overlay/Fonts.h"

#include <QPainter>
#include <QSvgRenderer>

#include <sstream>
#include <stdexcept>

namespace dozu {
namespace {

constexpr const char* defaultFace = "Arial";
constexpr int defaultFontSize = 12;

QString idOf(pugi::xml_node node)
{
    return QString::fromUtf8(node.attribute("id").value());
}

/// 0 for an element that is no frame.
int frameNumberOf(pugi::xml_node node)
{
    const QLatin1String prefix("frame");
    const QString id = idOf(node);
    // "frame12" gives 12. toInt() returns 0 when the rest is not a number, so "frames" counts as
    // an ordinary element.
    return id.startsWith(prefix) ? id.mid(prefix.size()).toInt() : 0;
}

bool isDrawn(pugi::xml_node node)
{
    const std::string_view tag = node.name();
    // Definitions and gradients put nothing on the canvas themselves but are referred to by
    // elements that do, so hideAllBut() leaves them alone and collectNames() does not list them.
    return node.type() == pugi::node_element && tag != "defs" && !tag.ends_with("Gradient");
}

pugi::xml_node findElement(const pugi::xml_document& xml, const QString& id)
{
    if (id.isEmpty())
        return xml.document_element();
    return xml.find_node([&](pugi::xml_node node) { return idOf(node) == id; });
}

void setAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    // Appending does not replace an attribute of the same name, so the old one goes first.
    node.remove_attribute(name);
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

void hide(pugi::xml_node node)
{
    setAttribute(node, "display", "none");
}

void hideAllBut(pugi::xml_node element)
{
    // Climbs from the element to the root and hides the siblings at each level. The ancestors
    // stay, as their transforms and styles still apply, and so does everything inside the element.
    // For a null node the loop does not run and nothing is hidden.
    for (pugi::xml_node kept = element; kept.parent(); kept = kept.parent()) {
        for (const pugi::xml_node sibling : kept.parent().children()) {
            if (sibling != kept && isDrawn(sibling))
                hide(sibling);
        }
    }
}

void forEachNode(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit)
{
    visit(node);
    for (const pugi::xml_node child : node.children())
        forEachNode(child, visit);
}

void useEmbeddedFont(pugi::xml_node node)
{
    // The attribute may hold the name in single quotes, which are not part of the face.
    const QString face = QString::fromUtf8(node.attribute("font-family").value()).remove('\'');
    if (!Fonts::isEmbedded(face))
        return;
    const QFont font = Fonts::font(face, defaultFontSize);
    setAttribute(node, "font-family", font.families().first());
    if (font.bold())
        setAttribute(node, "font-weight", "bold");
    if (font.italic())
        setAttribute(node, "font-style", "italic");
}

void collectNames(pugi::xml_node parent, int frame, QStringList& names)
{
    for (const pugi::xml_node node : parent.children()) {
        const int ownFrame = frameNumberOf(node);
        // Skipping a node skips all below it. For frame 2 the contents of "frame2" are listed but
        // not that group's own id, and "frame1" is passed over entirely.
        if (!isDrawn(node) || (ownFrame != 0 && ownFrame != frame))
            continue;
        if (ownFrame == 0 && node.attribute("id"))
            names += idOf(node);
        collectNames(node, frame, names);
    }
}

} // namespace

SvgDocument::SvgDocument(const QByteArray& svg)
{
    // load_buffer() works on its own copy, so `svg` need not outlive the constructor.
    const auto result = m_xml.load_buffer(svg.constData(), svg.size());
    if (!result)
        throw std::logic_error(std::string("Malformed picture: ") + result.description());
    forEachNode(m_xml.root(), [this](pugi::xml_node node) {
        useEmbeddedFont(node);
        // Keeps the highest number, not the number of groups: "frame1" and "frame5" make five
        // frames.
        m_frameGroups = std::max(m_frameGroups, frameNumberOf(node));
    });
}

SvgDocument::~SvgDocument() = default;

QStringList SvgDocument::namesIn(int frame, const QString& element) const
{
    QStringList names;
    collectNames(findElement(m_xml, element), frame, names);
    return names;
}

QRectF SvgDocument::bounds(int frame, const QString& element)
{
    const QSvgRenderer& whole = view(frame, {});
    if (element.isEmpty())
        return whole.viewBoxF();
    // boundsOnElement() leaves out the transforms of the parents; transformForElement() supplies
    // them.
    return whole.transformForElement(element).mapRect(whole.boundsOnElement(element));
}

void SvgDocument::paint(QPainter& painter, int frame, const QString& element)
{
    // Qt SVG inherits the painter's font and reads its size in points.
    QFont font = Fonts::font(defaultFace, defaultFontSize);
    font.setFamilies({font.families().first()});
    font.setPointSize(defaultFontSize);

    painter.save();
    painter.setFont(font);
    QSvgRenderer& renderer = view(frame, element);
    // Taking the view box as the target keeps the picture's own coordinates instead of stretching
    // it to the painter's viewport.
    renderer.render(&painter, renderer.viewBoxF());
    painter.restore();
}

QSvgRenderer& SvgDocument::view(int frame, const QString& element)
{
    // Creates an empty entry for a new pair. It is filled only after the copy has proved valid, so
    // after an exception the next call tries again.
    auto& renderer = m_views[{frame, element}];
    if (renderer)
        return *renderer;

    pugi::xml_document xml;
    // A deep copy, so hiding nodes for one view does not affect m_xml or the other views.
    xml.reset(m_xml);
    hideAllBut(findElement(xml, element));
    forEachNode(xml.root(), [frame](pugi::xml_node node) {
        if (const int ownFrame = frameNumberOf(node); ownFrame != 0 && ownFrame != frame)
            hide(node);
    });
    std::ostringstream text;
    xml.save(text, "", pugi::format_raw);
    auto parsed = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(text.str()));
    if (!parsed->isValid())
        throw std::logic_error("Malformed picture: not SVG");
    renderer = std::move(parsed);
    return *renderer;
}

} // namespace dozu
