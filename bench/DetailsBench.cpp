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

namespace dozu {
namespace {

constexpr double budget = 50;

/// From the switch of mode to the finished first frame. Nothing is opened twice, so no pooled row helps.
double timeToOpen(AppDriver& app, ListScreenMode from, const std::function<void(ListScreen1&)>& open)
{
    ListScreen1& screen = *app.controller().listview();
    screen.setStatus(from);
    app.advance(100);
    app.surface().drawIfChanged();
    app.surface().finish();
    app.setWaitsForWork(false);
    const double time = bench::threadCpuMilliseconds([&] {
        open(screen);
        app.advanceFrames();
        app.surface().drawIfChanged();
    });
    app.setWaitsForWork(true);
    app.advance(100);
    return time;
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

} // namespace
} // namespace dozu
