/*
 * Tries the picture atlases at three screen sizes and densities, then the texture lookup's
 * failures and the distinctness of the avatars, with a device driver standing in while the screen
 * metrics are set and the atlases built.
 */
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Avatars.h"
#include "games/dozudazodUruzez/assets/StartUpAssets.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "support/device/DeviceDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(Assets, EveryPictureFitsItsPageOnEveryScreen)
{
    const DeviceDriver device;
    for (const Screen& screen : {Screen{{480, 800}, 240}, tabletScreen, Screen{{2160, 3840}, 900}}) {
        ScreenMetrics::measure(screen.pixels, screen.dpi);
        EXPECT_NO_THROW(buildAtlases());
    }
    // A picture missing from a page that is asked for throws just as an unknown page does.
    EXPECT_THROW(AssetsPooler::giveMeTexture("fader_mc", "basics"), std::logic_error);
    EXPECT_THROW(AssetsPooler::giveMeTexture("fader_mc", "nowhere"), std::logic_error);
}

TEST(Assets, NoTwoAvatarsAreAlike)
{
    QSet<size_t> pictures;
    for (int id = 1; id <= Avatars::count; ++id) {
        const QImage picture = Avatars::picture(QString("avatar%1_").arg(id));
        ASSERT_FALSE(picture.isNull()) << id;
        // Equal pixels hash alike and collapse into one entry, so a duplicate leaves the set
        // smaller than the count.
        pictures.insert(qHashBits(picture.constBits(), picture.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), Avatars::count);
    EXPECT_TRUE(Avatars::picture("avatar100_").isNull());
}

} // namespace
} // namespace dozu
