/*
 * Measures how fast the list screen opens its pages: puzzle details, constructor profiles, the
 * constructor list at its limit, and a profile whose large picture arrives late. Pages are opened
 * through timeToOpen(), which gives the processor time up to the first drawn frame; where data
 * comes in afterwards, the longest turn of the event loop is taken instead. Replies are set on the
 * backend before the step that asks for them. All figures share one budget.
 */
#include "Figure.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "support/app/AppDriver.h"
#include "support/app/DetailLists.h"
#include "support/device/LongestTurn.h"
#include "support/stores/LongLists.h"

#include <QBuffer>
#include <QPainter>

namespace dozu {
namespace {

constexpr double budget = 50;

/// From the switch of mode to the finished first frame. Nothing is opened twice, so no pooled row helps.
double timeToOpen(AppDriver& app, ListScreenMode from, const std::function<void(ListScreen1&)>& open)
{
    // Brings the screen to its starting mode and finishes that drawing first, so that none of it
    // falls into the measured part.
    ListScreen1& screen = *app.controller().listview();
    screen.setStatus(from);
    app.advance(100);
    app.surface().drawIfChanged();
    app.surface().finish();
    // Off for the measured part alone. It has to be on again before the last advance, which lets
    // the opened page come to rest for the next round.
    app.setWaitsForWork(false);
    // Processor time of this thread, so that waiting and the work of other threads do not count.
    const double time = bench::threadCpuMilliseconds([&] {
        open(screen);
        app.advanceFrames();
        app.surface().drawIfChanged();
    });
    app.setWaitsForWork(true);
    app.advance(100);
    return time;
}

/// A photograph's worth of detail, so that it is about as large as such a picture would be.
QByteArray photographLike(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, side, side);
    sky.setColorAt(0, QColor(0x3F9DD9));
    sky.setColorAt(1, QColor(0xFDBA06));
    painter.fillRect(picture.rect(), sky);
    constexpr int spots = 4000;
    for (int spot = 0; spot < spots; ++spot) {
        // Stepping by large primes scatters the spots without a random generator, so the picture
        // is the same each time. With a side of 4000, spot 1 lies at 3919, 729 and spot 2 at 3838,
        // 1458.
        const int x = spot * 7919 % side;
        const int y = spot * 104'729 % side;
        painter.setBrush(QColor::fromHsv(spot * 37 % 360, 120, 200, 90));
        painter.drawEllipse(x, y, 40 + spot % 90, 30 + spot % 70);
    }
    // The painter has to let go of the picture before it is saved.
    painter.end();
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

void reportSlowest(const QString& name, const std::vector<double>& samples)
{
    bench::report({.name = name, .value = bench::percentile(samples, 100), .unit = "ms", .budget = budget});
}

MEASUREMENT(openingDetailsAndProfiles)
{
    AppDriver app;
    std::vector<double> details;
    for (int id = 101; id <= 108; ++id) {
        // The details take their puzzle from this class-wide choice, so it must be set before the
        // switch of mode. A profile is handed its provider directly.
        ListElementBasic::setChosenInfoPuzzle(app.download(id));
        details.push_back(timeToOpen(app, ListScreenMode::Puzzles,
                                     [](ListScreen1& screen) { screen.setStatus(ListScreenMode::Info); }));
    }
    reportSlowest("Opening a puzzle's details with their chart, slowest", details);

    std::vector<double> profiles;
    for (int id = 1; id <= 6; ++id) {
        const auto provider = app.controller().puzzleProvider().getProvider(id);
        profiles.push_back(timeToOpen(app, ListScreenMode::Providers, [&](ListScreen1& screen) {
            screen.setStatus(ListScreenMode::ProviderProfile, provider);
        }));
    }
    reportSlowest("Opening a constructor's profile with its charts, slowest", profiles);
}

MEASUREMENT(detailsWithTheMostComments)
{
    AppDriver app;
    const auto commented = app.download(101);
    app.backend().answerWith(
        endpoint::readComments,
        sample::longCommentList(commented->id(), endpoint::replyLimit::lists, endpoint::entryLimit::comments), 1);
    // The opening itself is over before the count starts; the figure covers the turns that follow
    // until the loop has settled.
    openDetails(app, commented);
    bench::report({.name = "Longest event-loop turn of the details taking in the most and longest comments allowed",
                   .value = longestTurnUntilSettled([] {}),
                   .unit = "ms",
                   .budget = budget});
}

MEASUREMENT(constructorListAtItsLimit)
{
    AppDriver app;
    app.backend().answerWith(endpoint::providers, sample::constructorList(endpoint::replyLimit::lists), 1);
    app.controller().backendHandler().getProviders();
    app.settle();
    std::vector<double> opening;
    // Unlike the details and profiles, the same list is opened three times, each time coming from
    // the puzzles. The slowest round is the one reported.
    for (int round = 0; round < 3; ++round)
        opening.push_back(timeToOpen(app, ListScreenMode::Puzzles,
                                     [](ListScreen1& screen) { screen.setStatus(ListScreenMode::Providers); }));
    reportSlowest("Opening the constructor list with the most constructors kept, slowest", opening);
    std::vector<double> resorting;
    for (int round = 0; round < 3; ++round) {
        resorting.push_back(longestTurnUntilSettled([&] { app.controller().listview()->resortProviders(true, true); }));
    }
    reportSlowest("Resorting the constructor list with the most constructors kept, slowest", resorting);
}

MEASUREMENT(largeConstructorPicture)
{
    constexpr int side = 4000;
    AppDriver app({.screen = tabletScreen});
    const QByteArray picture = photographLike(side);
    if (picture.size() > endpoint::replyLimit::picture)
        throw std::runtime_error("The picture is larger than a reply may be");
    // The picture has to come from the backend, which a packaged one would make needless.
    const auto constructor = app.controller().puzzleProvider().getProvider(1);
    if (constructor->hasPackagedPicture())
        throw std::runtime_error("The constructor has a packaged picture");

    // The tiles of the list and the profile wait for the picture, whose texture is made as a frame is drawn.
    app.backend().fail(endpoint::authorImage);
    app.surface().setDrawsEveryFrame(true);
    openProfile(app, constructor);
    app.advance(500);
    // The order matters: the request fails while the profile opens, so its tiles are left waiting.
    // Only then is the picture made available, the count of turns started afresh and the picture
    // asked for again.
    app.backend().recover();
    app.backend().answerWith(endpoint::authorImage, picture);
    app.takeLongestTurns();
    app.controller().puzzleProvider().loadPuzzlePicture(constructor);
    app.advance(500);
    // Without this check, a picture that never came would give a very good time.
    if (constructor->picture().isNull())
        throw std::runtime_error("The picture did not arrive");
    bench::report({.name = "Showing a 4000x4000 constructor picture, longest turn",
                   .value = app.takeLongestTurns().stoodStill,
                   .unit = "ms",
                   .budget = budget});
}

} // namespace
} // namespace dozu
