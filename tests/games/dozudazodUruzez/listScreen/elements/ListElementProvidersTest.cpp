/*
 * Drives constructor rows, tiles and pictures through a running app on a tablet screen, with taps,
 * profile openings and downloads from a scripted backend. The fixture opens the provider list
 * first, and its click finds the view bound to a provider before it taps a point inside it. The
 * picture tests build their own AppDriver, because they set the backend's answer before the first
 * profile opens. They measure textures and count requests, so the order of answers, restarts and
 * openings decides their result.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementProviders.h"

#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders2.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementTopInfo.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "platform/display/Image.h"
#include "platform/events/Lifetime.h"
#include "platform/gpu/TextureStorage.h"
#include "support/app/AppDriver.h"
#include "support/app/DetailLists.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace dozu {
namespace {

class ListElementProvidersTest : public testing::Test {
protected:
    ListElementProvidersTest()
    {
        m_app.controller().listview()->setStatus(ListScreenMode::Providers);
        m_app.advance(1000);
    }

    ProviderHandler& store() const { return m_app.controller().puzzleProvider(); }
    std::shared_ptr<PuzzleProvider> provider(int no) const { return store().getListItemIPAD(no).as<PuzzleProvider>(); }

    // The point is in the view's own coordinates. A failed ASSERT leaves only this function,
    // before end() is dereferenced, and the calling test goes on.
    template <typename View>
    void click(int no, QPointF point)
    {
        const auto views = m_app.findAll<View>();
        const auto view = std::ranges::find(views, ListItem(provider(no)), &View::item);
        ASSERT_NE(view, views.end());
        m_app.tap((*view)->localToGlobal(point));
        m_app.advance(1500);
    }

    AppDriver m_app{{.screen = tabletScreen}};
};

TEST_F(ListElementProvidersTest, ARowSwitchesItsConstructorAndTheInfoButtonAndTilesOpenProfiles)
{
    const int active = store().numberActiveProvidersAct();
    // Both this point and (40, 55) switch the constructor, so the count falls by one and then
    // comes back. The info button has the same x but lies higher, at (630, 55).
    click<ListElementBasicProviders>(1, {630, 130});
    EXPECT_FALSE(provider(1)->isActive());
    EXPECT_EQ(store().numberActiveProvidersAct(), active - 1);
    click<ListElementBasicProviders>(1, {40, 55});
    EXPECT_EQ(store().numberActiveProvidersAct(), active);

    click<ListElementBasicProviders>(1, {630, 55});
    EXPECT_EQ(ListScreen1::myStatus(), ListScreenMode::ProviderProfile);
    EXPECT_EQ(ListScreen1::shownProviderProfile(), provider(1));

    m_app.controller().listview()->setStatus(ListScreenMode::Options);
    m_app.advance(1000);
    click<ListElementBasicProviders2>(2, {100, 100});
    EXPECT_EQ(ListScreen1::myStatus(), ListScreenMode::ProviderProfile);
    EXPECT_EQ(ListScreen1::shownProviderProfile(), provider(2));
    EXPECT_TRUE(provider(2)->secondSelect());
    EXPECT_FALSE(provider(1)->secondSelect());
}

TEST_F(ListElementProvidersTest, ATileShowsALatePictureAndLeavesItToItsConstructorWhenFreed)
{
    const auto late = sample::provider({.id = 900});
    auto tile = std::make_shared<ListElementBasicProviders2>(m_app.controller());
    // The tile is bound before the picture exists, so the picture has to arrive through the event
    // below.
    tile->setmeup(224, late);
    m_app.stage().addChild(tile);

    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    late->setPicture(picture);
    late->dispatchEvent(RecordEvent::savedStateReload);
    EXPECT_EQ(m_app.screenshot().pixelColor(100, 100), Qt::green);
    EXPECT_EQ(tile->localBounds().width(), 224);

    // The temporary holds the tile until removeFromParent returns and then drops the test's last
    // pointer to it. The event sent afterwards must neither reach the freed tile nor cost the
    // provider its picture.
    std::exchange(tile, nullptr)->removeFromParent();
    releaseRetired();
    late->dispatchEvent(RecordEvent::savedStateReload);
    EXPECT_EQ(late->picture(), picture);
}

TEST(ConstructorPictures, ReachTheGpuNoLargerThanTheyAreShown)
{
    AppDriver app({.screen = tabletScreen});
    QImage large(1200, 1500, QImage::Format_RGB32);
    large.fill(Qt::blue);
    QBuffer png;
    large.save(&png, "PNG");
    app.backend().answerWith(endpoint::authorImage, png.data());

    const auto downloaded = app.controller().puzzleProvider().getProvider(1);
    ASSERT_GE(downloaded->pictureId(), 100);
    openProfile(app, downloaded);
    app.settle();
    app.advanceFrames(2);

    // Besides its picture, a profile shows icons of its links, which blend.
    std::vector<const Image*> pictures;
    for (const Image* image : app.findAll<Image>()) {
        // The null pointer only carries the view's type, because a lambda's template argument is
        // awkward to name in a call.
        const auto isIn = [&]<typename View>(const View*) {
            return std::ranges::any_of(app.findAll<View>(), [&](const View* view) { return view->contains(image); });
        };
        if (isIn(static_cast<const ListElementBasicProviders2*>(nullptr)) ||
            (isIn(static_cast<const providerprofile::ListElementTopInfo*>(nullptr)) &&
             image->blendMode() == BlendMode::None))
            pictures.push_back(image);
    }
    ASSERT_GT(pictures.size(), 1U) << "The profile and the tiles show pictures, downloaded and packaged";
    for (const Image* picture : pictures) {
        // Measured on the stage, so that the scaling of the picture's parents counts. At a shown
        // height of 99.4 the texture may have 100 pixels.
        const double shownHeight =
            picture->localToGlobal({0, picture->texture()->height()}).y() - picture->localToGlobal({0, 0}).y();
        EXPECT_LE(picture->texture()->storage().size().height(), std::ceil(shownHeight));
    }
}

TEST(ConstructorPictures, AreAskedForOnceWhileOnTheirWayAndOnceInARunThatGotNoPicture)
{
    AppDriver app({.screen = tabletScreen});
    // Fetched anew at each call, so that no object from before restart() is used after it.
    const auto constructor = [&] { return app.controller().puzzleProvider().getProvider(1); };
    const auto requests = [&] { return app.backend().requests(endpoint::authorImage).size(); };
    // The profile and the tiles that show the constructor ask for its picture whenever they are bound.
    const auto bind = [&](int times) {
        for (int time = 0; time < times; ++time) {
            openProfile(app, constructor());
            app.advance(300);
            app.controller().listview()->setStatus(ListScreenMode::Puzzles);
            app.advance(300);
        }
    };
    ASSERT_GE(constructor()->pictureId(), 100);
    ASSERT_EQ(requests(), 0U);

    app.backend().answerWith(endpoint::authorImage, "<html>Not found</html>");
    bind(4);
    EXPECT_EQ(requests(), 1U) << "a reply that is no picture, asked for again in the same run";
    EXPECT_TRUE(constructor()->picture().isNull());

    app.backend().recover();
    app.restart();
    // Counted after the restart, so that the sums below cover the openings of the new run.
    const std::size_t before = requests();
    // The first request of this run fails and the second is held back: before + 1 is the failed
    // one, before + 2 the slow one.
    app.backend().fail(endpoint::authorImage, 1);
    bind(1);
    EXPECT_EQ(requests(), before + 1) << "asked for again by the next start";

    // A slow download, and the constructor's rows bound again and again meanwhile.
    app.backend().stall(endpoint::authorImage, 1);
    // Otherwise advancing would wait for the stalled download, and nothing could be bound while it
    // is under way.
    app.setWaitsForWork(false);
    bind(1);
    EXPECT_TRUE(app.advanceUntil([&] { return requests() == before + 2; })) << "asked for again after a failure";
    bind(4);
    app.advance(500);
    EXPECT_EQ(requests(), before + 2);
    app.backend().recover();
    app.setWaitsForWork(true);
    app.settle();
    EXPECT_FALSE(constructor()->picture().isNull());
    // The held request itself brings the picture; no other is sent in its place.
    EXPECT_EQ(requests(), before + 2);
}

} // namespace
} // namespace dozu
