#include "games/dozudazodUruzez/listScreen/elements/ListElementProviders.h"

#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders2.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "platform/events/Lifetime.h"
#include "support/app/AppDriver.h"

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
    tile->setmeup(224, late);
    m_app.stage().addChild(tile);

    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    late->setPicture(picture);
    late->dispatchEvent(RecordEvent::savedStateReload);
    EXPECT_EQ(m_app.screenshot().pixelColor(100, 100), Qt::green);
    EXPECT_EQ(tile->localBounds().width(), 224);

    std::exchange(tile, nullptr)->removeFromParent();
    releaseRetired();
    late->dispatchEvent(RecordEvent::savedStateReload);
    EXPECT_EQ(late->picture(), picture);
}

} // namespace
} // namespace dozu
