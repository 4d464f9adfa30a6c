/*
 * Builds the block from top to bottom. Each adder places its content at m_nextY and moves it on,
 * so the order of calls in build() is the order on the screen. A number that is zero or NaN adds
 * no line and takes no room, and the two charts are left out when their data cannot fill them. The
 * finished m_nextY gives the block its height.
 */
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementBottomLine.h"

#include "charts/curveChart/MultiCurveChart.h"
#include "charts/pieChart/MultiPieChart.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/listScreen/elements/ChartImage.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/PopularityHistory.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"

namespace dozu {
namespace {

constexpr double padding = 25;
constexpr double captionSize = 24;
constexpr double captionGap = 10;

constexpr int starCount = 5;
constexpr double gapBeforeStars = 6;
constexpr double gapBetweenStars = 1;

constexpr double historyHeight = 180;
constexpr charts::DrawingParameters historyLook{.fillingAlpha = 0, .thickness = 5, .pointsRadius = 5};

constexpr QSizeF pieSize(420, 220);
constexpr double extraGapAbovePie = 8;
constexpr QRgb unfinishedColor = 0x424242;

charts::ChartDataCollection createDataCollection(const std::vector<double>& percentages)
{
    // The oldest week gets x = 1 and the latest gets x = percentages.size(), the same numbering
    // that historyAxes() turns round for its labels.
    std::vector<charts::DataPoint> points;
    points.reserve(percentages.size());
    for (double week = 1; const double percentage : percentages)
        points.push_back({week++, percentage});
    charts::ChartDataCollection data;
    data.addDataSequence({std::move(points), palette::black, {}, historyLook});
    return data;
}

/// The x axis counts the weeks back from the present.
charts::AxesStyle historyAxes(double weeks)
{
    // With 10 weeks, the point at x = 10 is labelled 1 and the one at x = 1 is labelled 10.
    return {.xAxisFct = [weeks](double week) { return numberText(roundToDecimals(weeks - week + 1, 1)); },
            .yAxisFct = [](double percentage) { return numberText(roundToDecimals(percentage, 2)); }};
}

charts::ChartDataCollection createPieData(double unfinished, double completed)
{
    constexpr charts::DrawingParameters opaque{.fillingAlpha = 1};
    charts::ChartDataCollection data;
    data.addDataSequence({{charts::DataPoint{unfinished}}, unfinishedColor, TextHandler::text("pie", 0), opaque});
    data.addDataSequence({{charts::DataPoint{completed}}, palette::amber, TextHandler::text("pie", 1), opaque});
    return data;
}

} // namespace

/// The entries of "keynumbers".
enum class ListElementBottomLine::Caption {
    // The values are indices into the "keynumbers" texts, so reordering the entries would swap
    // captions. Index 6 is skipped, which is why PlayedAllTime is given its number and Popularity
    // becomes 8.
    History,
    PuzzlesProvided,
    Followers,
    PlayedWeekly,
    CompletedWeekly,
    AverageRating,
    PlayedAllTime = 7,
    Popularity,
};

void ListElementBottomLine::build()
{
    const PuzzleProvider& numbers = *provider();
    // build() runs again for another provider or a refreshed one, so the position must start over.
    m_nextY = padding;
    addHistory();
    addNumber(Caption::Popularity, numbers.popularity());
    addNumber(Caption::Followers, numbers.numberOfSubscribers());
    addAverageRating();
    addNumber(Caption::PuzzlesProvided, numbers.puzzlesProvidedNo());
    addNumber(Caption::PlayedWeekly, numbers.noPuzzlesPlayedWeekly());
    addWeeklyCompletion();
    addNumber(Caption::PlayedAllTime, numbers.numberOfPlayAllTime());
    // m_nextY already includes the gap below the last item, so a final caption has 10 + 25 = 35
    // units beneath it.
    setHeight(m_nextY + padding);
}

TextFieldPtr ListElementBottomLine::addCaption(Caption caption, const QString& value)
{
    auto field = addText(TextHandler::text("keynumbers", static_cast<int>(caption)) + value,
                         regular(captionSize, textLeading), {contentLeft, m_nextY}, contentWidth());
    m_nextY += field->height() + captionGap;
    return field;
}

void ListElementBottomLine::addNumber(Caption caption, double value)
{
    // A missing number gives no caption at all instead of a caption with "0".
    if (isPresent(value))
        addCaption(caption, numberText(value));
}

void ListElementBottomLine::addAverageRating()
{
    // averageRating() is divided by the number of ratings here, so it acts as a sum: 44 over 10
    // ratings gives 4.4, shown as "4.4 / " and followed by four filled stars and an empty one. The
    // check below drops the line when there are no ratings or the quotient is not finite.
    const double average = provider()->averageRating() / provider()->noRatings();
    if (provider()->noRatings() <= 0 || !std::isfinite(average))
        return;
    const auto caption = addCaption(Caption::AverageRating, numberText(roundToDecimals(average, 1)) + " / ");

    // The stars start where the caption's text ends, not where its field ends, as the field may be
    // as wide as the content.
    double x = caption->x() + caption->textBounds().right() + gapBeforeStars;
    for (int number = 1; number <= starCount; ++number) {
        const bool isFilled = number <= roundHalfUp(average);
        const auto star = add<Image>(
            AssetsPooler::giveMeTexture(isFilled ? "ms_rows_rating_symbol" : "ms_rows_rating_symbol_empty2", "main"));
        star->setPosition(x, caption->y());
        x += star->width() + gapBetweenStars;
    }
}

void ListElementBottomLine::addHistory()
{
    // popularityPercentages() never returns an empty list: for an empty history it would yield a
    // single point at 100 percent, and a meaningless chart would be drawn.
    if (provider()->popularityHistory().isEmpty())
        return;
    addCaption(Caption::History);
    const std::vector<double> percentages = popularityPercentages(provider()->popularityHistory());
    const auto chart = std::make_shared<charts::MultiCurveChart>(
        QSizeF(width() - ChartImage::sideMargins, historyHeight), createDataCollection(percentages),
        historyAxes(static_cast<double>(percentages.size())));
    addChart(std::make_shared<ChartImage>(*chart, TextureFormat::Packed16));
}

void ListElementBottomLine::addWeeklyCompletion()
{
    const double completed = provider()->noPuzzlesFinishedWeekly();
    addNumber(Caption::CompletedWeekly, completed);

    // More puzzles than were started in a week can be completed in it.
    const double unfinished = std::fmax(0, provider()->noPuzzlesPlayedWeekly() - completed);
    if (completed <= 0 || !std::isfinite(unfinished + completed))
        return;
    // Added only once the pie is certain to be drawn, so that a skipped pie leaves no gap.
    m_nextY += extraGapAbovePie;
    const auto chart = std::make_shared<charts::MultiPieChart>(pieSize, createPieData(unfinished, completed),
                                                               charts::PieStyle{.withBevel = false});
    addChart(std::make_shared<ChartImage>(*chart, TextureFormat::Packed16));
}

void ListElementBottomLine::addChart(const DisplayObjectPtr& image)
{
    m_nextY = stack(image, m_nextY) + ChartImage::gapBelow;
    image->setX(ChartImage::left);
}

} // namespace dozu
