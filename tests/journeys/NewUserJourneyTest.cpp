/*
 * Takes a new user from a failed first request to a solved puzzle, then checks play while the
 * server is down. The backend's state is set before the action that sends a request, and the
 * list's texts and scroll position show the outcome.
 */
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NoServerDialog.h"
#include "scroller/ScrollBox.h"
#include "support/app/ShownTexts.h"
#include "support/app/Solver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

void pullDown(AppDriver& app)
{
    app.drag(app.at(450, 300), app.at(450, 600));
    app.advance(1000);
}

double scrollPosition(AppDriver& app)
{
    return app.controller().listview()->listBox(ListScreenMode::Puzzles).renderer().scrollY();
}

// Matches part of a text too, so a percentage is found inside a longer label.
bool listMentions(AppDriver& app, const QString& text)
{
    return !shownTexts(*app.controller().listview()).filter(text).isEmpty();
}

class NewUserJourney : public testing::TestWithParam<Screen> {};

TEST_P(NewUserJourney, PullsPuzzlesInSolvesOneAndSeesItsProgress)
{
    // The app is not started here, because the rubbish reply has to be in place before the first
    // catalogue request. It is sent once, so the later pull gets a real answer.
    AppDriver app({.screen = GetParam(), .userName = std::nullopt, .starts = false});
    app.backend().sendRubbish(endpoint::catalogue, 1);
    app.start();
    ASSERT_FALSE(app.shows("Five by Five"));
    ASSERT_TRUE(app.find<NoServerDialog>()) << "a reply of rubbish is a failed request";
    app.choose("CANCEL");
    // The name field has the keys again once the dialog over it has gone.
    app.type("Ada Solver\n");
    app.advance(1000);

    app.drag(app.at(450, 300), app.at(450, 600));
    app.advance(2500);
    EXPECT_EQ(scrollPosition(app), 0);
    EXPECT_TRUE(app.shows("8"));

    Solver solver(app);
    app.choose("Five by Five");
    app.waitForGame();
    solver.openKeyboard();
    solver.tapSquare({1, 0});
    // Nine of the puzzle's 23 letters: 9 / 23 is 39%.
    solver.tapKeys("TRIPTHESE");
    app.tap(app.at(40, 40));
    app.advance(1000);
    EXPECT_TRUE(listMentions(app, "39%"));

    app.restart();
    app.choose("Five by Five");
    app.waitForGame();
    solver.openKeyboard();
    solver.tapSquare({0, 2});
    // These are the other 14 letters. Without the nine stored before the restart they would make
    // 61%, not 100%.
    solver.tapKeys("ERASERECURMETE");
    app.advance(1000);
    app.choose("OK");
    EXPECT_TRUE(listMentions(app, "100%"));
}

// The names follow the order of the values, so the two must change together.
INSTANTIATE_TEST_SUITE_P(Devices, NewUserJourney, testing::Values(phoneScreen, tabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

TEST(OfflineJourney, TheServerDialogRetriesOrGivesUpAndStoredPuzzlesStillPlay)
{
    AppDriver app;
    app.backend().stop();
    pullDown(app);
    ASSERT_TRUE(app.find<NoServerDialog>());
    app.choose("RETRY");
    ASSERT_TRUE(app.find<NoServerDialog>());

    app.backend().start();
    // Makes the count below cover the second retry alone.
    app.backend().clearRequests();
    app.choose("RETRY");
    app.advance(1000);
    EXPECT_FALSE(app.find<NoServerDialog>());
    EXPECT_EQ(app.backend().requests(endpoint::catalogue).size(), 1U);
    EXPECT_EQ(scrollPosition(app), 0);

    app.backend().stop();
    pullDown(app);
    app.choose("CANCEL");
    app.advance(1000);
    EXPECT_EQ(scrollPosition(app), 0);
    pullDown(app);
    // After CANCEL a further failed pull brings no dialog, yet the list still returns to its top.
    EXPECT_FALSE(app.find<NoServerDialog>());
    EXPECT_EQ(scrollPosition(app), 0);

    app.choose("Five by Five");
    app.waitForGame();
    EXPECT_TRUE(app.find<SearchTable>());
}

} // namespace
} // namespace dozu
