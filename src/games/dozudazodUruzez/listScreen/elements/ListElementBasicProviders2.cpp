/*
 * Shows a constructor as a tile with a framed square picture, and opens the profile on a tap.
 * Layout subscribes to the record, asks the store for a missing picture and draws what is there;
 * the event draws it later if need be.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders2.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"

namespace dozu {
namespace {

constexpr double frameWidth = 1.5;

} // namespace

ListElementBasicProviders2::ListElementBasicProviders2(DozudazodUruzez& controller)
    : RecordTile(controller)
{
}

void ListElementBasicProviders2::clicked(QPointF)
{
    provider()->setSecondSelect(true);
    listScreen().scrollNormalProvider(provider());

    // Asked anew each time, since the status may change between the two tests.
    const auto showsProfile = [] { return ListScreen1::myStatus() == ListScreenMode::ProviderProfile; };
    if (!showsProfile() && ListScreen1::myStatus() != ListScreenMode::Providers) {
        const bool cameFromProfile = listScreen().statusPre() == ListScreenMode::ProviderProfile;
        listScreen().setStatus(cameFromProfile ? ListScreenMode::ProviderProfile : ListScreenMode::Providers);
    }

    // Stored before the profile is set up or opened, so that either path finds the new
    // constructor.
    ListScreen1::setShownProviderProfile(provider());
    if (showsProfile())
        listScreen().setupProfile();
    else
        listScreen().setStatus(ListScreenMode::ProviderProfile);
}

void ListElementBasicProviders2::layOut(RowUpdate)
{
    // Listens before the load is asked for, so a picture that arrives at once is not missed.
    m_pictureLoaded = provider()->listen(RecordEvent::savedStateReload, [this] { showPicture(); });
    if (provider()->picture().isNull())
        controller().puzzleProvider().loadPuzzlePicture(provider());
    showPicture();
    layOutAround(m_framedPicture);
}

void ListElementBasicProviders2::showPicture()
{
    const QImage& picture = provider()->picture();
    // The exchange stores the new key and yields the old one, so an unchanged picture makes no new
    // texture.
    if (picture.isNull() || std::exchange(m_shownPicture, picture.cacheKey()) == picture.cacheKey())
        return;

    // The store made the picture as large as it is shown; of a tall one, the tile shows the middle.
    const double side = pictureSide() - 2 * frameWidth;
    // The scale brings the shorter edge to the inner side. For a tile of 100 that side is 97: a
    // picture of 194 by 291 gets scale 2, becomes 97 by 145.5, and is cut from 24.25 down.
    const auto whole = Texture::fromBitmap(picture, {.scale = std::min(picture.width(), picture.height()) / side});
    const QRectF middle((whole->width() - side) / 2, (whole->height() - side) / 2, side, side);
    m_framedPicture->removeChildren();
    m_framedPicture->add<Quad>(pictureSide(), pictureSide(), palette::black);
    m_framedPicture->add<Image>(Texture::fromRegion(whole, middle))->setPosition(frameWidth, frameWidth);
}

} // namespace dozu
