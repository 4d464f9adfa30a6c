/*
 * Checks that a wrapper passes touches to its row only inside the clip rectangle, and beyond it
 * once the rectangle is gone.
 */
#include "common/ui/RowsWrapper.h"

#include "platform/display/Quad.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(RowsWrapperTest, TakesTouchesOnlyInsideItsClipRectangle)
{
    const auto wrapper = std::make_shared<RowsWrapper>();
    const auto row = wrapper->add<Quad>(100, 100);
    wrapper->setClipRect(QRectF(10, 20, 30, 40));

    EXPECT_EQ(wrapper->hitTest({10, 20}), row.get());
    // The rectangle spans x 10 to 40 and y 20 to 60. Its left and top edges belong to it, its
    // right and bottom ones do not.
    for (const QPointF outside : {QPointF(40, 30), QPointF(20, 60), QPointF(9, 30), QPointF(20, 19)})
        EXPECT_EQ(wrapper->hitTest(outside), nullptr) << outside.x() << ", " << outside.y();

    wrapper->setTouchable(false);
    EXPECT_EQ(wrapper->hitTest({20, 30}), nullptr);

    wrapper->setTouchable(true);
    wrapper->setClipRect(std::nullopt);
    EXPECT_EQ(wrapper->hitTest({90, 90}), row.get());
}

} // namespace
} // namespace dozu
