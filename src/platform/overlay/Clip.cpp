/*
 * Shows one frame of an SVG document, or one named element of that frame, as a painted object.
 * Packaged pictures are parsed once per name and shared, and a child clip shares its parent's
 * document too. The shown area is measured in the constructor; `pictureOrigin` then shifts picture
 * coordinates to local ones, the same way for painting, for bounds and for placing children.
 */
#include "platform/overlay/Clip.h"

#include "platform/events/Lifetime.h"
#include "platform/overlay/SvgDocument.h"

#include <QFile>
#include <QPainter>

#include <stdexcept>

namespace dozu {
namespace {

ClassWide<std::map<QString, std::shared_ptr<SvgDocument>>> packagedDocuments;

QString pathOf(const QString& picture)
{
    return ":/pictures/" + picture + ".svg";
}

std::shared_ptr<SvgDocument> packagedDocument(const QString& picture)
{
    // A file that cannot be opened leaves a null entry behind, so the next request for that name
    // tries again and throws again.
    auto& document = (*packagedDocuments)[picture];
    if (!document) {
        QFile file(pathOf(picture));
        if (!file.open(QIODevice::ReadOnly))
            throw std::logic_error("There is no picture " + picture.toStdString());
        document = std::make_shared<SvgDocument>(file.readAll());
    }
    return document;
}

} // namespace

Clip::Clip(const QString& picture)
    : Clip(packagedDocument(picture), 1, {})
{
    // Replaces the empty name that the delegated constructor has set.
    setName(picture.section('/', -1));
}

Clip::Clip(std::shared_ptr<SvgDocument> document, int frame, QString element)
    : m_document(std::move(document))
    , m_frame(frame)
    , m_element(std::move(element))
    , m_area(m_document->bounds(m_frame, m_element))
{
    setName(m_element);
}

bool Clip::exists(const QString& picture)
{
    return QFile::exists(pathOf(picture));
}

std::shared_ptr<Clip> Clip::fromSvg(const QByteArray& svg)
{
    return std::make_shared<Clip>(std::make_shared<SvgDocument>(svg), 1, QString());
}

int Clip::frameCount() const
{
    return m_document->frameCount();
}

int Clip::currentFrame() const
{
    return m_frame;
}

void Clip::gotoFrame(int frame)
{
    if (frame < 1 || frame > frameCount() || frame == m_frame)
        return;
    m_frame = frame;
    contentChanged();
}

QStringList Clip::childNames() const
{
    return m_document->namesIn(m_frame, m_element);
}

bool Clip::hasChild(const QString& name) const
{
    return childNames().contains(name);
}

QRectF Clip::childBounds(const QString& name) const
{
    if (!hasChild(name))
        throw std::logic_error(QString("The clip %1 has no child %2").arg(this->name(), name).toStdString());
    return m_document->bounds(m_frame, name).translated(pictureOrigin());
}

std::shared_ptr<Clip> Clip::child(const QString& name) const
{
    const QPointF corner = childBounds(name).topLeft();
    auto clip = std::make_shared<Clip>(m_document, m_frame, name);
    // The new clip draws its element from its own (0, 0), so it needs this position to cover the
    // same spot in the parent's coordinates.
    clip->setPosition(corner);
    return clip;
}

void Clip::paint(QPainter& painter) const
{
    painter.save();
    painter.translate(pictureOrigin());
    m_document->paint(painter, m_frame, m_element);
    painter.restore();
}

QRectF Clip::contentBounds() const
{
    return m_area.translated(pictureOrigin());
}

QPointF Clip::pictureOrigin() const
{
    // An element whose corner is at (30, 20) in the picture gets the origin (-30, -20), which
    // brings that corner to the local (0, 0).
    return m_element.isEmpty() ? QPointF() : -m_area.topLeft();
}

} // namespace dozu
