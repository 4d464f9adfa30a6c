/*
 * Narrows the hit test to the clip rectangle; QRectF::contains counts the edges as inside, hence
 * the two extra comparisons.
 */
#include "common/ui/RowsWrapper.h"

namespace dozu {

DisplayObject* RowsWrapper::hitTest(QPointF point)
{
    if (const auto& clip = clipRect()) {
        const bool isInside = clip->contains(point) && point.x() < clip->right() && point.y() < clip->bottom();
        if (!isInside || !isVisible() || !isTouchable())
            return nullptr;
    }
    return Sprite::hitTest(point);
}

} // namespace dozu
