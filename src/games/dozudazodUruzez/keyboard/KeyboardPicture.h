#pragma once

#include "games/dozudazodUruzez/keyboard/KeyLayout.h"
#include "platform/overlay/PaintedObject.h"

#include <QImage>

namespace dozu {

/// The panel with its keys. It is painted at the very scale at which it is shown, which keeps the letters crisp.
class KeyboardPicture : public PaintedObject {
public:
    explicit KeyboardPicture(keyLayout::Arrangement arrangement);

    /// One pixel to a unit, opaque over the panel; the same for both arrangements.
    static QImage hitMask();

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override { return keyLayout::field; }

private:
    QString m_letters;
};

} // namespace dozu
