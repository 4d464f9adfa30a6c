/*
 * Checks the profile of a puzzle author: its texts, its links, the offer to download puzzles and
 * the life of its picture. Each test opens a profile in the app and finds its row by name with
 * rowOf(). Taps then lead to pages recorded by the social driver or to requests recorded by the
 * backend driver. These records add up, so they are emptied before a step that is to be checked by
 * itself.
 */
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementBasicProvidersProfile.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/display/Image.h"
#include "support/app/DetailLists.h"
#include "support/app/ShownTexts.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;

ListElementBasicProvidersProfile& rowOf(AppDriver& app, const QString& name)
{
    // The list gets two frames to build its rows before they are searched.
    app.advanceFrames(2);
    for (auto* row : app.findAll<ListElementBasicProvidersProfile>()) {
        // The first text of a row is its name. For a row without texts value(0) gives an empty
        // string, where indexing would be out of range.
        if (shownTexts(*row).value(0) == name)
            return *row;
    }
    throw std::runtime_error("The profile is not shown");
}

/// Taps where the first, second or third link stands.
void tapLink(AppDriver& app, const DisplayObject& row, int index)
{
    // Links stand 63 units apart from x = 54 in the row's own coordinates, so index 2 is at 180.
    app.tap(row.localToGlobal({54 + 63.0 * index, 212}));
    app.advance(200);
}

TEST(Profile, ShowsWhatIsKnownAndOpensOnlySafeLinks)
{
    AppDriver app;
    ProviderFields fields = sample::providerFields(900, "Nib");
    fields.country = "Wales";
    fields.slogan = "Sharp.";
    fields.info = "Writes at dawn.";
    fields.providerSince = 1'600'000'000'000;
    fields.facebook = "nib/../x";
    fields.twitter = "nib";
    fields.website = "nib.example/grids";
    const auto provider = sample::provider(fields);
    openProfile(app, provider);

    const auto& row = rowOf(app, "Nib");
    EXPECT_THAT(shownTexts(row), ElementsAre("Nib", "Wales", "Slogan", "Sharp.", "Bio", "Writes at dawn.",
                                             "Member Since", "Sunday, 13. September '20", "Download",
                                             "Get this author's best 10 puzzles.", "CLICK TO DOWNLOAD NOW"));
    // The fourth tap, at x = 243, lies past the last link and opens nothing.
    for (int link = 0; link < 4; ++link)
        tapLink(app, row, link);
    // Slashes in an account name are encoded, so it stays one part of the path, and a website
    // without a scheme gets https. The exchange empties the record for the second round of taps.
    EXPECT_THAT(
        std::exchange(app.social().openedPages, {}),
        ElementsAre("https://www.facebook.com/nib%2F..%2Fx", "https://twitter.com/nib", "https://nib.example/grids"));

    const double fullHeight = row.height();
    fields.info = fields.facebook = "";
    // An address with the file scheme opens no page, so of the three taps below just the one on
    // the Twitter link has an effect.
    fields.website = "file:///etc/passwd";
    provider->init(fields);
    provider->setDownloadDate(1);
    // The same row object is laid out again from the changed provider, which is why the reference
    // taken above shows the new height.
    app.controller().listview()->resortProviders(true, true);
    app.advanceFrames(2);
    EXPECT_FALSE(app.shows("Bio"));
    EXPECT_LT(row.height(), fullHeight);
    for (int link = 0; link < 3; ++link)
        tapLink(app, row, link);
    EXPECT_THAT(app.social().openedPages, ElementsAre("https://twitter.com/nib"));
}

TEST(Profile, DownloadsTheBestPuzzlesAndLetsGoOfThePictureWhenItLeavesThePool)
{
    AppDriver app;
    const auto provider = app.controller().puzzleProvider().getProvider(1);
    const auto showsPicture = [&] {
        app.settle();
        // The row is looked up anew on every call, because it may have left the list while other
        // profiles were open.
        const auto& row = rowOf(app, provider->denotation());
        return std::ranges::any_of(app.findAll<Image>(), [&](const Image* image) {
            return row.contains(image) && qFuzzyCompare(image->height(), 200);
        });
    };
    openProfile(app, provider);
    EXPECT_TRUE(showsPicture());

    DisplayObject& offer = scrollTo(app, "Get this author's best 10 puzzles.");
    // Cleared after scrolling and right before the tap, so the single request found below comes
    // from the tap.
    app.backend().clearRequests();
    app.tap(offer);
    app.advance(2000);
    const auto requests = app.backend().requests("getDozudazodUruzezs");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].text("providerBest"), "1");
    EXPECT_EQ(requests[0].text("language"), "EN");
    EXPECT_TRUE(app.controller().puzzleHandler().gotThisPuzzleAlready(101));

    // Four other profiles push this one out of the pool, which releases the picture. Opening the
    // profile again has to bring it back.
    for (int id = 901; id <= 904; ++id) {
        openProfile(app, sample::provider(sample::providerFields(id, "Other")));
        app.advanceFrames(3);
    }
    EXPECT_TRUE(provider->picture().isNull());
    openProfile(app, provider);
    EXPECT_TRUE(showsPicture());
}

} // namespace
} // namespace dozu
