/*
 * Fills pages with rectangles and checks the packer's promises: places have the size asked for,
 * stay on the page, never overlap and leave little unused. A second test pins down how the rules
 * differ.
 */
#include "platform/gpu/MaxRectsPacker.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace dozu {
namespace {

using Rule = MaxRectsPacker::Rule;

TEST(MaxRectsPacker, FillsThePageDenselyWithoutOverlap)
{
    const QRect page(0, 0, 256, 256);
    for (const Rule rule : {Rule::BestAreaFit, Rule::BottomLeft, Rule::ContactPoint}) {
        MaxRectsPacker packer(page.size());
        // The fixed seed gives each rule the same sizes, from 1 to 39. They average 20 by 20, so
        // 400 of them cover about 160000 pixels, far more than the page's 65536, and many must be
        // refused.
        QRandomGenerator random(1);
        std::vector<QRect> placed;
        int area = 0;
        for (int i = 0; i < 400; ++i) {
            const QSize size{random.bounded(1, 40), random.bounded(1, 40)};
            const QRect place = packer.insert(size, rule);
            // An empty place means no room for this size; a smaller one may still fit later.
            if (place.isEmpty())
                continue;
            ASSERT_EQ(place.size(), size);
            ASSERT_TRUE(page.contains(place));
            ASSERT_TRUE(std::ranges::none_of(placed, [&](const QRect& other) { return other.intersects(place); }));
            placed.push_back(place);
            area += size.width() * size.height();
        }
        EXPECT_GT(area, 0.85 * page.width() * page.height());
    }
}

TEST(MaxRectsPacker, EachRuleChoosesItsOwnPlace)
{
    const auto secondPlace = [](QSize first, QSize second, Rule rule) {
        MaxRectsPacker packer({100, 100});
        packer.insert(first, rule);
        return packer.insert(second, rule).topLeft();
    };
    // The first rectangle leaves 70 by 100 at its right and 100 by 20 below it. BottomLeft takes
    // the place nearest the top, BestAreaFit the smaller space, 2000 against 7000. For
    // ContactPoint, 70 by 10 at (30, 0) touches page and neighbour along 70 + 10 + 10 = 90.
    EXPECT_EQ(secondPlace({30, 80}, {10, 10}, Rule::BottomLeft), QPoint(30, 0));
    EXPECT_EQ(secondPlace({30, 80}, {10, 10}, Rule::BestAreaFit), QPoint(0, 80));
    EXPECT_EQ(secondPlace({30, 80}, {70, 10}, Rule::ContactPoint), QPoint(30, 0));
}

} // namespace
} // namespace dozu
