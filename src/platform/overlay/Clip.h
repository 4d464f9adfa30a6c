#pragma once

#include "platform/overlay/PaintedObject.h"

#include <QStringList>

namespace dozu {

class SvgDocument;

/// A packaged SVG picture. Its bounds are its view box. Elements with an id are its named children; groups with the
/// ids "frame1", "frame2"… are its frames, of which one shows at a time.
class Clip : public PaintedObject {
public:
    /// `picture` is a path below ":/pictures" without ".svg", such as "main/fader_mc"; the clip is named after its
    /// last part. Throws `std::logic_error` when there is no such picture.
    explicit Clip(const QString& picture);
    Clip(std::shared_ptr<SvgDocument> document, int frame, QString element);

    static bool exists(const QString& picture);

    /// For pictures that are generated.
    static std::shared_ptr<Clip> fromSvg(const QByteArray& svg);

    int frameCount() const;
    int currentFrame() const;
    /// Frames count from 1; a frame that does not exist is ignored.
    void gotoFrame(int frame);

    /// The ids in drawing order, without frames and without the children of other frames.
    QStringList childNames() const;
    bool hasChild(const QString& name) const;
    /// Like `child`, throws `std::logic_error` when there is no such child.
    QRectF childBounds(const QString& name) const;
    /// A clip that shows this one child, with the child's corner as its origin, placed where the child is.
    std::shared_ptr<Clip> child(const QString& name) const;

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override;

private:
    QPointF pictureOrigin() const;

    std::shared_ptr<SvgDocument> m_document;
    int m_frame = 1;
    /// The one element that a child clip shows; empty for the whole picture.
    QString m_element;
    /// The part of the picture that is shown, in the picture's coordinates.
    QRectF m_area;
};

} // namespace dozu
