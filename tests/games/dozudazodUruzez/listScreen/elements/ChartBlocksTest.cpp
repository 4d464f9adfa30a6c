/*
 * Sets up the list's rating distribution and constructor statistics blocks and checks their
 * labels, heights and drawn pixels. Helpers build a block from plain fields and pick its children
 * by type, and expectWhole renders a found chart into a texture of its own to look at its edges.
 * The redraw test sets up one block again and again, whereas the statistics tests build a new
 * block for each set of fields. Unset, negative and infinite numbers run through both groups,
 * because a chart must stay whole for those as well.
 */
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/listScreen/elements/ChartImage.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent3.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementBottomLine.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/PopularityHistory.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "platform/gpu/RenderTexture.h"
#include "support/app/AppDriver.h"
#include "support/app/ShownTexts.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr double columnWidth = 676;
constexpr double infinity = std::numeric_limits<double>::infinity();

// Looks at direct children only and keeps their order, so at(0) and front() mean the first match.
// A child of a class derived from T matches too.
template <typename T>
std::vector<std::shared_ptr<T>> childrenOf(const Sprite& block)
{
    std::vector<std::shared_ptr<T>> found;
    for (const DisplayObjectPtr& child : block.children()) {
        if (auto match = std::dynamic_pointer_cast<T>(child))
            found.push_back(std::move(match));
    }
    return found;
}

auto statisticsOf(const ProviderFields& fields)
{
    const auto provider = std::make_shared<PuzzleProvider>();
    provider->init(fields);
    auto block = std::make_shared<ListElementBottomLine>();
    block->setmeup(columnWidth, provider);
    return block;
}

/// A chart lies inside its block, has the device's resolution, and nothing of it is cut off by its texture's edges.
void expectWhole(ChartImage& chart, const Block& block)
{
    EXPECT_TRUE(QRectF(0, 0, block.width(), block.height()).contains(chart.bounds()));
    EXPECT_EQ(chart.texture()->scale(), ScreenMetrics::pictureScale());
    // The target has the chart's own size and scale, so a painted pixel on its border means that
    // the drawing reached the texture's edge.
    RenderTexture target(chart.width(), chart.height(), {.scale = chart.texture()->scale()});
    target.draw(chart, {});
    const QImage pixels = target.toImage();
    // Without this an empty chart would pass, as it has no painted edge either.
    EXPECT_NE(pixels.pixel(pixels.rect().center()), 0u);
    int paintedEdge = 0;
    for (int x = 0; x < pixels.width(); ++x)
        paintedEdge += (pixels.pixel(x, 0) | pixels.pixel(x, pixels.height() - 1)) != 0;
    for (int y = 0; y < pixels.height(); ++y)
        paintedEdge += (pixels.pixel(0, y) | pixels.pixel(pixels.width() - 1, y)) != 0;
    EXPECT_EQ(paintedEdge, 0);
}

TEST(RatingDistribution, AbbreviatesLargeCounts)
{
    // The limits themselves stay written out: 1000 and 1000000 get no suffix, while 1500 becomes
    // 1.5k and 1250000 becomes 1.25M. The second case carries a floating-point error that must not
    // show in the label.
    const std::vector<std::pair<double, QString>> cases{
        {0, "0"},         {0.6000000000000001, "0.6"}, {1000, "1000"}, {1500, "1.5k"}, {250'000, "250k"},
        {1e6, "1000000"}, {1'250'000, "1.25M"}};
    for (const auto& [count, label] : cases)
        EXPECT_EQ(ListElementInfoComponent3::achsenY(count), label);
}

TEST(RatingDistribution, IsDrawnAgainOnlyForOtherCounts)
{
    AppDriver app;
    APuzzleObject puzzle;
    const auto block = std::make_shared<ListElementInfoComponent3>();
    // Sets up the same block again with the puzzle's present counts. Comparing the returned
    // pointers tells whether the chart was kept or drawn anew.
    const auto chartAfterSetUp = [&] {
        block->setmeup(columnWidth, puzzle);
        return childrenOf<ChartImage>(*block).at(0);
    };

    const auto unrated = chartAfterSetUp();
    EXPECT_THAT(shownTexts(*block), ElementsAre("Rating Distribution"));
    EXPECT_DOUBLE_EQ(block->height(), 75 + unrated->height() + 28);
    expectWhole(*unrated, *block);

    // An unset and a negative count both draw like zero, so the chart of the unrated puzzle has to
    // be kept.
    puzzle.setStars2(unset);
    puzzle.setStars3(-4);
    EXPECT_EQ(chartAfterSetUp(), unrated);

    for (const double count : {40.0, 5400.0, infinity}) {
        // Holding the old chart keeps its address taken, so a new one can't compare equal to it by
        // chance.
        const auto before = chartAfterSetUp();
        puzzle.setStars5(count);
        EXPECT_NE(chartAfterSetUp(), before);
        expectWhole(*chartAfterSetUp(), *block);
    }
    EXPECT_THAT(childrenOf<ChartImage>(*block), SizeIs(1));
}

TEST(ConstructorStatistics, ScalesTheHistoryToItsLargestValue)
{
    // Entries are split at ü and scaled to the largest: in 0ü20ü40 the 20 becomes 50, and in
    // 6ü11ü16 the 11 becomes 68.75, rounded to 69. Words, NaN, infinity and a number as huge as
    // 1e308 come out as 0 and don't count as the largest, or the 25 after them could not reach 50.
    const std::vector<std::pair<QString, std::vector<double>>> cases{
        {"0ü20ü40", {0, 50, 100}},
        {"10ü10ü10", {100, 71, 71}},
        {"6ü11ü16", {63, 69, 100}},
        {"0ü0", {100, 0}},
        {"37.5", {100}},
        {"ü", {100, 0}},
        {"50üxüNaNüinfü1e308ü-1e300ü25", {100, 0, 0, 0, 0, 0, 50}},
    };
    for (const auto& [history, percentages] : cases)
        EXPECT_EQ(popularityPercentages(history), percentages) << history.toStdString();

    // Of 100001 entries 520 come out. The closing 50 is the largest and still gives the last 100,
    // so the end of the history survives the cut.
    const std::vector<double> endless = popularityPercentages(QString("1ü").repeated(100'000) + "50");
    EXPECT_THAT(endless, SizeIs(520));
    EXPECT_EQ(endless.back(), 100);
}

TEST(ConstructorStatistics, ListsWhatTheBackendGave)
{
    AppDriver app;
    EXPECT_EQ(statisticsOf({})->height(), 50);

    const auto playsOnly = statisticsOf({.noPuzzlesPlayedWeekly = 10});
    EXPECT_THAT(shownTexts(*playsOnly), ElementsAre("Amount of play last 7 days: 10"));
    EXPECT_THAT(childrenOf<Image>(*playsOnly), SizeIs(0));

    const auto all = statisticsOf({.averageRating = 17,
                                   .noRatings = 4,
                                   .puzzlesProvidedNo = 12,
                                   .numberOfSubscribers = 3400,
                                   .noPuzzlesPlayedWeekly = 10,
                                   .noPuzzlesFinishedWeekly = 4,
                                   .popularity = 97.5,
                                   .popularityHistory = "52ü58ü55ü64ü97",
                                   .numberOfPlayAllTime = 2'500'000});
    // The average is worked out here: 17 over 4 ratings is 4.25, shown as 4.3 and, further down,
    // as four filled stars.
    EXPECT_THAT(shownTexts(*all),
                ElementsAre("Popularity index the last few weeks: ", "Present global popularity index: 97.5",
                            "Followers: 3400", "Average rating: 4.3 / ", "Puzzles contributed to date: 12",
                            "Amount of play last 7 days: 10", "Completed puzzles last 7 days: 4",
                            "Amount of play all-time: 2500000"));
    EXPECT_THAT(childrenOf<ChartImage>(*all), SizeIs(2));
    const auto images = childrenOf<Image>(*all);
    const QRectF filledStar = AssetsPooler::giveMeTexture("ms_rows_rating_symbol", "main")->coordinates();
    EXPECT_THAT(images, SizeIs(7));
    EXPECT_EQ(std::ranges::count(images, filledStar, [](const auto& image) { return image->texture()->coordinates(); }),
              4);
    for (const auto& chart : childrenOf<ChartImage>(*all))
        expectWhole(*chart, *all);
}

TEST(ConstructorStatistics, DrawsNoBrokenChartFromOddNumbers)
{
    struct Week {
        double played;
        double completed;
        bool hasPie;
    };
    // A pie needs a finite, positive number of completed puzzles and a played number that isn't
    // infinite. Played may be smaller than completed, zero or unset, as in the first three weeks.
    const std::vector<Week> weeks{{3, 8, true},   {0, 8, true},         {unset, 8, true},     {10, -3, false},
                                  {0, -3, false}, {infinity, 8, false}, {8, infinity, false}, {8, unset, false}};
    AppDriver app({.screen = tabletScreen, .languageCode = "de"});
    for (const auto& [played, completed, hasPie] : weeks) {
        const auto block = statisticsOf({.noPuzzlesPlayedWeekly = played, .noPuzzlesFinishedWeekly = completed});
        const auto charts = childrenOf<ChartImage>(*block);
        // Has to stop the test on a wrong count, since front() of an empty vector is undefined.
        ASSERT_THAT(charts, SizeIs(hasPie ? 1 : 0)) << played << " played, " << completed << " completed";
        if (hasPie)
            expectWhole(*charts.front(), *block);
    }
    // Unlike the pie, the history chart is there even without a usable entry, as for "x"; at(0)
    // throws if it is missing.
    for (const char* history : {"x", "0ü0", "1e308ü5ü-1e308", "0ü100ü0ü100"}) {
        const auto block = statisticsOf({.popularityHistory = history});
        expectWhole(*childrenOf<ChartImage>(*block).at(0), *block);
    }
}

} // namespace
} // namespace dozu
