#pragma once

#include "platform/overlay/PaintedObject.h"

#include <QStringList>

namespace dozu {

/// A packaged SVG picture. Its bounds are its view box. Elements with an id are its named children; groups with the
/// ids "frame1", "frame2"… are its frames, of which one shows at a time.
class Clip : public PaintedObject {
public:
    /// `picture` is a path below ":/pictures" without ".svg", such as "main/fader_mc"; the clip is named after its
    /// last part. Throws `std::logic_error` when there is no such picture.
    explicit Clip(const QString& picture);

    /// For pictures that are generated.
    static std::shared_ptr<Clip> fromSvg(const QByteArray& svg);

    int frameCount() const;
    int currentFrame() const;
    /// Frames count from 1; a frame that does not exist is ignored.
    void gotoFrame(int frame);

    /// The ids in drawing order, without frames and without the children of other frames.
    QStringList childNames() const;
    bool hasChild(const QString& name) const;
    QRectF childBounds(const QString& name) const;
    /// A clip that shows this one child, with the child's corner as its origin, placed where the child is.
    std::shared_ptr<Clip> child(const QString& name) const;

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override;
};

} // namespace dozu
