/*
 * Pins how a data sequence mixes its marker colour and sorts its points, and how sequences,
 * collections and charts refuse empty or missing data with an exception.
 */
#include "charts/ChartSamples.h"
#include "charts/barChart/MultiVBarChart.h"
#include "charts/curveChart/MultiCurveChart.h"
#include "charts/pieChart/MultiPieChart.h"

namespace dozu::charts {
namespace {

TEST(ChartData, MixesTheMarkerColour)
{
    EXPECT_EQ(sequenceOf({1}, 0x424242).averageColor(), 0x414141u);
    EXPECT_EQ(sequenceOf({1}, 0xFDBA06).averageColor(), 0xFCB905u);
    EXPECT_EQ(sequenceOf({1}, 0xFF3200).averageColor(), 0xFE3200u);
    // The additional colour carries a third of the mix: 0x36 is 54, which over a main colour of 0
    // gives 18, or 0x12.
    EXPECT_EQ(sequenceOf({1}, 0, {.additionalColor = 0x363636}).averageColor(), 0x121212u);
}

TEST(ChartData, SortsWholePointsByOneCoordinate)
{
    DataSequence sequence({{3, 10}, {1, 30}, {2, 20}}, 0, {});
    sequence.sort();
    EXPECT_THAT(sequence.entries()[0].value, areAbout({1, 30}));
    EXPECT_THAT(sequence.entries()[2].value, areAbout({3, 10}));
    // The order by y is the reverse of the order by x here, so a sort that ignored its argument
    // would show.
    sequence.sort(1);
    EXPECT_THAT(sequence.entries()[0].value, areAbout({3, 10}));
}

TEST(ChartData, RefusesWhatIsMissing)
{
    EXPECT_THROW(sequenceOf({}), std::invalid_argument);

    ChartDataCollection data;
    const QSizeF size(400, 200);
    EXPECT_THROW(MultiVBarChart(size, data), std::invalid_argument);
    EXPECT_THROW(MultiCurveChart(size, data), std::invalid_argument);
    EXPECT_THROW(MultiPieChart(size, data), std::invalid_argument);

    EXPECT_EQ(data.addDataSequence(sequenceOf({1})), 0);
    EXPECT_EQ(data.addDataSequence(sequenceOf({2})), 1);
    EXPECT_THROW(data.getDataSequenceByIndex(-1), std::out_of_range);
    // Indices end one below the count, so 2 is already out of range.
    EXPECT_THROW(data.getDataSequenceByIndex(2), std::out_of_range);
}

} // namespace
} // namespace dozu::charts
