/*
 * Steps a DragElement through its statuses and checks the shown texts, the arrow's turn and the
 * number of catalogue requests. Requests are compared with a count taken up front, so that those
 * sent while the app starts don't matter.
 */
#include "games/dozudazodUruzez/listScreen/elements/DragElement.h"

#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "support/app/AppDriver.h"
#include "support/app/ShownTexts.h"

#include <gmock/gmock.h>

#include <numbers>

namespace dozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DragElement, TellsWhatThePullWillDoAndAsksForOneUpdate)
{
    using enum DragElement::Status;
    AppDriver app;
    const auto header = std::make_shared<DragElement>(app.controller());
    header->setWidth(676);
    const auto requests = [&] { return app.backend().requests(endpoint::catalogue).size(); };
    // Counts on the arrow being the header's last child.
    const auto arrowTurn = [&] { return header->children().back()->rotation(); };
    const auto show = [&](DragElement::Status status) {
        header->setmeup(status);
        // Lets the arrow's turn run out before it is read.
        app.advance(200);
        return shownTexts(*header);
    };
    const auto lastUpdate = testing::Truly([](const QString& text) { return text.startsWith("Last updated: "); });
    const auto requestsBefore = requests();

    EXPECT_THAT(show(Idle), IsEmpty());
    EXPECT_THAT(show(Pull), ElementsAre("Pull down to update list...", lastUpdate));
    EXPECT_THAT(show(Release), ElementsAre("Release to update list...", lastUpdate));
    EXPECT_EQ(requests(), requestsBefore);

    // The status is set twice in a row, and the repeat must not send a second request.
    show(Downloading);
    EXPECT_THAT(show(Downloading), ElementsAre("Downloading", lastUpdate));
    EXPECT_EQ(requests(), requestsBefore + 1);
    EXPECT_DOUBLE_EQ(arrowTurn(), std::numbers::pi);

    EXPECT_THAT(show(Idle), IsEmpty());
    EXPECT_DOUBLE_EQ(arrowTurn(), 0);
}

} // namespace
} // namespace dozu
