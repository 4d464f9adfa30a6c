#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// A container for rows that show, and take touches, only inside its clip rectangle. The rectangle's right and bottom
/// edges lie outside it, so that two wrappers that meet never both claim a touch.
class RowsWrapper : public Sprite {
public:
    DisplayObject* hitTest(QPointF point) override;
};

} // namespace dozu
