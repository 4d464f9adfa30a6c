/*
 * Builds curve and bar charts from small samples and checks their ranges, ticks, label boxes and
 * single pixels. The charts of curveOf have number labels by default, which take room from the
 * plot. The pixel tests use the default axes style instead, where the plot fills the chart's whole
 * size and coordinates follow directly from it.
 */
#include "charts/ChartSamples.h"
#include "charts/barChart/MultiVBarChart.h"
#include "charts/curveChart/MultiCurveChart.h"
#include "platform/overlay/Label.h"

namespace dozu::charts {
namespace {

constexpr QSizeF size(535, 180);

/// The boxes of all labels, in the chart's space.
std::vector<QRectF> labelBoxes(const Sprite& sprite)
{
    std::vector<QRectF> boxes;
    for (const DisplayObjectPtr& child : sprite.children()) {
        if (dynamic_cast<const Label*>(child.get()))
            boxes.push_back(child->boundsIn(nullptr));
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get()))
            std::ranges::copy(labelBoxes(*inner), std::back_inserter(boxes));
    }
    return boxes;
}

auto curveOf(const std::vector<double>& values, AxesStyle axes = numberedAxes())
{
    const DataSequence sequence = sequenceOf(values, 0x0000FF, {.thickness = 5, .pointsRadius = 8});
    return std::make_shared<MultiCurveChart>(size, collectionOf({sequence}), std::move(axes));
}

TEST(CurveChart, ScalesToItsCurve)
{
    struct Case {
        std::vector<double> values;
        std::vector<double> yRange;
        std::vector<double> yTicks;
        double xModulo;
    };
    // The spline through 0, 100, 0, 100 swings out to about -1.43 and 101.43. A 45th of that span,
    // about 2.29, is added at each end, which gives the expected range. Flat data still gets a
    // range with some height.
    const std::vector<Case> cases{
        {{100, 80, 60, 90, 70, 50, 40, 30, 20, 10}, {8, 102}, {20, 40, 60, 80, 100}, 2},
        {{0, 100, 0, 100}, {-3.71, 103.71}, {0, 20, 40, 60, 80, 100}, 0.5},
        {{100}, {95.56, 104.44}, {96, 98, 100, 102, 104}, 0.2},
        {std::vector<double>(12, 100), {95.56, 104.44}, {96, 98, 100, 102, 104}, 2},
        {{0, 0}, {0, 1}, {0, 0.2, 0.4, 0.6, 0.8, 1}, 0.2},
    };
    for (const auto& [values, yRange, yTicks, xModulo] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        const auto chart = curveOf(values);
        EXPECT_THAT((std::vector{chart->yRange().low, chart->yRange().high}), areAbout(yRange, 0.01));
        EXPECT_THAT(chart->yTicks(), areAbout(yTicks));
        EXPECT_EQ(chart->xModulo(), xModulo);
        EXPECT_EQ(chart->points().size(), values.size());
        // More than two values are sampled once per unit of the chart's width; one or two stay as
        // they are.
        EXPECT_EQ(chart->mycurves().front().size(), values.size() > 2 ? 535 : std::ssize(values));
    }
}

TEST(CurveChart, JoinsItsPointsInTheOrderOfX)
{
    const DataSequence shuffled({{3, 0}, {1, 0}, {2, 100}}, 0x0000FF, {}, {.thickness = 5, .pointsRadius = 8});
    const auto chart = std::make_shared<MultiCurveChart>(QSizeF(400, 208), collectionOf({shuffled}));
    const QImage picture = pictureOf(*chart);

    // The values 0 and 100 lie 3.85 units inside the plot; a quarter of the way along, the curve is at 68.75.
    EXPECT_NEAR(chart->points()[1]->x(), 200, 0.01);
    EXPECT_NEAR(chart->points()[1]->y(), 3.85, 0.01);
    // The curve is 31.25 below the top value, and 100 values take 200.3 units, so it runs at 3.85
    // + 62.6, about 66.4.
    EXPECT_EQ(picture.pixel(100, 66), 0xFF0000FFu);
    // Row 9 lies below the curve's stroke, which ends near 6.35, but within the marker's radius of
    // 8, so it has the mixed marker colour.
    EXPECT_EQ(picture.pixel(200, 9), 0xFF0000FEu);
    EXPECT_EQ(picture.pixel(100, 104), qRgba(230, 230, 230, 230));
}

TEST(ChartWithAxes, GivesItsLabelsRoomAroundThePlot)
{
    const auto chart = curveOf({100, 80, 60, 90, 70, 50, 40, 30, 20, 10});
    EXPECT_THAT(chart->xTicks(), areAbout({2, 4, 6, 8, 10}));
    EXPECT_THAT(chart->smallxTicks(), areAbout({3, 5, 7, 9}));
    EXPECT_EQ(chart->plotArea().height(), 152);
    EXPECT_DOUBLE_EQ(chart->plotArea().center().x(), size.width() / 2);

    const std::vector<QRectF> boxes = labelBoxes(*chart);
    ASSERT_EQ(boxes.size(), 15u);
    for (const QRectF& box : boxes) {
        // Labels may rise up to 11 units above the chart but may not leave it on the other sides.
        EXPECT_TRUE(QRectF(-0.01, -11, size.width() + 0.02, size.height() + 11).contains(box));
        EXPECT_FALSE(box.intersects(chart->plotArea()));
        // Each box meets itself, so a count of 1 means that it overlaps no other label.
        EXPECT_EQ(std::ranges::count_if(boxes, [&](const QRectF& other) { return other.intersects(box); }), 1);
    }
}

TEST(ChartWithAxes, LeavesOutLabelsThatCrowdOrOverhang)
{
    // The labels are about 100 units wide, and their ticks 77 apart.
    AxesStyle axes = numberedAxes();
    axes.xAxisFct = [](double x) { return QString::number(1e11 + 10 * x, 'f', 0); };
    const auto chart = curveOf({0, 100, 0, 100}, axes);
    // Every other tick of the step 0.5 loses its label and becomes a small one, which leaves about
    // 154 units between labels. None stands at the ends 1 and 4, where half its width would hang
    // over.
    EXPECT_THAT(chart->xTicks(), areAbout({1.5, 2.5, 3.5}));
    EXPECT_THAT(chart->smallxTicks(), areAbout({1, 2, 3, 4}));

    EXPECT_THAT(curveOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, axes)->xTicks(), areAbout({2, 6}));

    // Steeply slanted labels get a finer step and may pass one another.
    axes.xRotation = 45;
    const auto slanted = curveOf({0, 100, 0, 100}, axes);
    EXPECT_THAT(slanted->xTicks(), areAbout({1.5, 1.8, 2.1, 2.4, 2.7, 3, 3.3, 3.6, 3.9}));
    // A label 100 units long reaches down about 71 when turned by 45 degrees, and the plot gives
    // up that room.
    EXPECT_LT(slanted->plotArea().height(), 100);
}

TEST(BarChart, RaisesCentredBarsFromTheZeroLine)
{
    const DataSequence counts = sequenceOf({20, 0, 10, 40, 30}, 0, {.thickness = 0, .additionalColor = 0xC80000});
    const auto chart = std::make_shared<MultiVBarChart>(QSizeF(500, 200), collectionOf({counts}), AxesStyle{},
                                                        BarSpacing{.spaceInbetweenBargroups = 0.45});
    EXPECT_THAT(chart->xTicks(), areAbout({1, 2, 3, 4, 5}));
    EXPECT_THAT(chart->yTicks(), areAbout({0, 10, 20, 30, 40}));
    // Each of the five slots is 100 units wide and leaves 0.45 of that free, so the bar is 55 wide
    // and starts at 22.5. The value 20 is half of the greatest, 40, and takes half the height.
    EXPECT_EQ(chart->points()[0]->bounds(), QRectF(22.5, 100, 55, 100));
    EXPECT_EQ(chart->points()[3]->position(), QPointF(350, 0));

    const QImage picture = pictureOf(*chart);
    const auto isBar = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) == 255; };
    EXPECT_TRUE(isBar(23, 100) && isBar(76, 199));
    EXPECT_FALSE(isBar(21, 150) || isBar(78, 150) || isBar(50, 99));
    // A zero value still shows, as a strip two pixels high across the zero line at y 200.
    EXPECT_TRUE(isBar(150, 199) && isBar(150, 200));
    EXPECT_FALSE(isBar(150, 198) || isBar(150, 201));

    // All bars share one gradient over the plot's height.
    EXPECT_NEAR(qRed(picture.pixel(350, 0)), 200, 1);
    // At row 150 a quarter of the height is left to the bottom, and so is a quarter of the red
    // 200.
    EXPECT_NEAR(qRed(picture.pixel(350, 150)), 50, 1);
    EXPECT_EQ(picture.pixel(50, 150), picture.pixel(350, 150));
}

TEST(BarChart, SharesASlotBetweenSequences)
{
    const DataSequence values = sequenceOf({1, 2}, 0, {.thickness = 0});
    const auto chart = std::make_shared<MultiVBarChart>(QSizeF(400, 200), collectionOf({values, values}));
    EXPECT_EQ(chart->points()[0]->bounds(), QRectF(20, 100, 80, 100));
    // Points are listed sequence by sequence, so index 2 is the first bar of the second sequence.
    // Together the two bars take 160 of the slot's 200 units.
    EXPECT_EQ(chart->points()[2]->bounds(), QRectF(100, 100, 80, 100));
    EXPECT_EQ(chart->points()[2]->seriesIndex(), 1);
}

TEST(BarChart, HasAScaleForASingleZero)
{
    const auto chart = std::make_shared<MultiVBarChart>(QSizeF(400, 200), collectionOf({{{{3, 0}}, 0, {}}}));
    // A single x of 3 counts as the span from 3 to 4, with half a unit added on both sides.
    EXPECT_EQ(chart->xRange(), (Range{2.5, 4.5}));
    EXPECT_EQ(chart->yRange(), (Range{0, 1}));
    EXPECT_DOUBLE_EQ(chart->points().front()->x(), 100);
}

} // namespace
} // namespace dozu::charts
