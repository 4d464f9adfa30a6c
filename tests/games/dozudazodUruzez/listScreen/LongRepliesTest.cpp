#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "support/app/DetailLists.h"
#include "support/stores/LongLists.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

QStringList shownCommenters(const PuzzleHandler& details)
{
    QStringList names;
    for (int no = 1; no <= details.rowsActInfo(); ++no) {
        const ListItem row = details.getInfoItem(no);
        if (row.is<ABasicInfoObject>() && row.as<ABasicInfoObject>()->type == ABasicInfoObject::Type::Comment)
            names << row.as<ABasicInfoObject>()->data.name;
    }
    return names;
}

/// A list that fills the bytes that its reply may have brings far more entries than its limit lets in. Its decoding
/// runs on the worker, as that of every reply does; the UI thread takes in the entries up to the limit, with which
/// taking the list in and all that then walks or shows its records stays short. `scripts/bench` shows how short.
TEST(LongReplies, ListsAsLongAsTheirLimitsAllowNeverStopTheApp)
{
    AppDriver app;
    const auto commented = app.download(101);
    const struct {
        const char* path;
        QByteArray body;
        std::function<void()> ask;
        std::function<void()> expectShown;
    } lists[] = {
        {endpoint::providers, sample::constructorList(endpoint::replyLimit::lists),
         [&] { app.controller().backendHandler().getProviders(); },
         [&] {
             const ProviderHandler& providers = app.controller().puzzleProvider();
             EXPECT_TRUE(providers.getProvider(1000));
             EXPECT_FALSE(providers.getProvider(1001));
         }},
        {endpoint::readComments, sample::commentList(101, endpoint::replyLimit::lists),
         [&] { openDetails(app, commented); },
         [&] {
             const QStringList names = shownCommenters(app.controller().puzzleHandler());
             EXPECT_EQ(names.size(), 193);
             EXPECT_EQ(names.value(0), "1. Ada");
             EXPECT_EQ(names.value(192), "193. Ada");
         }},
    };
    for (const auto& list : lists) {
        app.backend().answerWith(list.path, list.body, 1);
        list.ask();
        app.settle();
        list.expectShown();
    }
}

} // namespace
} // namespace dozu
