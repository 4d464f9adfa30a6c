#pragma once

#include <QRectF>
#include <QStringList>

#include <pugixml.hpp>

#include <map>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace dozu {

/// A parsed SVG picture, shared by the clips that show it. Wherever an element is named, the empty name stands for
/// the whole picture.
class SvgDocument {
public:
    /// Throws `std::logic_error` when `svg` is no picture.
    explicit SvgDocument(const QByteArray& svg);
    ~SvgDocument();

    int frameCount() const { return std::max(1, m_frameGroups); }
    /// The ids below `element`, in drawing order.
    QStringList namesIn(int frame, const QString& element) const;
    /// In the picture's coordinates.
    QRectF bounds(int frame, const QString& element);
    void paint(QPainter& painter, int frame, const QString& element);

private:
    /// Shows `element` alone, as it looks in `frame`.
    QSvgRenderer& view(int frame, const QString& element);

    pugi::xml_document m_xml;
    int m_frameGroups = 0;
    std::map<std::pair<int, QString>, std::unique_ptr<QSvgRenderer>> m_views;
};

} // namespace dozu
