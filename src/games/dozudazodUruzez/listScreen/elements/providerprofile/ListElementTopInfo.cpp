/*
 * Draws the head of a profile and handles touches on its links. build() lays the parts out from
 * back to front, then followPicture() ties the picture to the provider. The picture has its own
 * sprite, which is kept across builds and refilled by showPicture() whenever the provider reports
 * a savedStateReload. A picture that was not packaged is dropped from the provider when the block
 * moves to another one or is destroyed.
 */
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementTopInfo.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"

namespace dozu::providerprofile {
namespace {

constexpr double blockHeight = 281;
constexpr double backdropHeight = 251;
constexpr double backdropRuleHeight = 3;
constexpr QRgb backdropColor = 0xE9E9E7;

constexpr QRectF placeholder(455, 21, 203, 203);
constexpr QRectF placeholderInside(459, 25, 195, 195);
constexpr QRgb placeholderColor = 0x101010;
constexpr QRgb placeholderInsideColor = 0xC9C9C7;
constexpr double pictureBorder = 6;

constexpr double nameTop = 20;
constexpr double nameSize = 29;
constexpr double nameWidth = 411;
constexpr double maxNameHeight = 100;
constexpr QRectF underline(25, 10, 415, 4);
constexpr double gapAboveCountry = 10;
constexpr double countrySize = 24;

constexpr double iconTop = 188;
constexpr double twitterIconTop = 193;
constexpr double iconGap = 15;
constexpr double pressedAlpha = 0.5;

} // namespace

bool ListElementTopInfo::Link::isAt(QPointF point) const
{
    // Each icon reacts 7.5 units beyond its edges. As neighbours are 15 apart, their areas meet in
    // the middle without overlapping.
    return icon->bounds().marginsAdded(QMarginsF() + iconGap / 2).contains(point);
}

ListElementTopInfo::ListElementTopInfo(DozudazodUruzez& controller)
    : m_controller(controller)
{
    m_picture->setPosition(placeholder.topLeft());
    setHeight(blockHeight);
}

ListElementTopInfo::~ListElementTopInfo()
{
    releasePicture();
}

void ListElementTopInfo::setPressed(std::optional<QPointF> point)
{
    // Every icon is set, so moving the finger off a link, or passing no point, restores full
    // opacity.
    for (const Link& link : m_links)
        link.icon->setAlpha(point && link.isAt(*point) ? pressedAlpha : 1);
}

void ListElementTopInfo::clicked(QPointF point)
{
    const auto link = std::ranges::find_if(m_links, [&](const Link& candidate) { return candidate.isAt(point); });
    if (link == m_links.end())
        return;
    Sounds::playClick();
    (Device::current().social().*link->open)(link->target);
}

void ListElementTopInfo::build()
{
    addBackdrop();
    // Added after the backdrop so that the picture covers the placeholder, which stays visible
    // while the sprite is empty.
    addChild(m_picture);
    addName();
    addLinks();
    followPicture();
}

void ListElementTopInfo::addBackdrop()
{
    // The backdrop starts right of the stripe, so its width is reduced by the stripe to make it
    // end at width() + bleed.
    const double backdropWidth = width() + bleed - stripeWidth;
    addBox({stripeWidth, 0, backdropWidth, backdropHeight}, backdropColor);
    addBox({stripeWidth, backdropHeight - backdropRuleHeight, backdropWidth, backdropRuleHeight}, palette::black);
    addBox(placeholder, placeholderColor);
    addBox(placeholderInside, placeholderInsideColor);
}

void ListElementTopInfo::addName()
{
    // A name of more than two lines is set smaller, so that the country stays clear of the links.
    const auto name = add<TextField>(nameWidth, maxNameHeight, provider()->denotation(), bold(nameSize, textLeading));
    name->setAutoScale(true);
    name->setPosition(contentLeft, nameTop);

    // The rule follows the actual bottom of the name. If the text ends at 35, the rule spans 20 +
    // 35 + 10 = 65 to 69 and the country starts at 79, which leaves it 188 - 79 = 109 units above
    // the icons.
    const auto rule = addBox(underline.translated(0, nameTop + name->textBounds().bottom()), palette::black);
    const double countryTop = rule->bounds().bottom() + gapAboveCountry;
    addText(provider()->country(), regular(countrySize), {contentLeft, countryTop}, nameWidth, iconTop - countryTop);
}

void ListElementTopInfo::addLinks()
{
    // Links of an earlier build would otherwise still answer taps at their old places.
    m_links.clear();
    double x = contentLeft;
    const auto addLink = [&](const char* picture, double y, const QString& target, decltype(Link::open) open) {
        // Returning before x moves on lets the next icon take the place of a missing link.
        if (target.isEmpty())
            return;
        const auto icon = add<Image>(AssetsPooler::giveMeTexture(picture, "main"));
        icon->setPosition(x, y);
        x += icon->width() + iconGap;
        m_links.push_back({icon, target, open});
    };
    addLink("profileScreenFacebook", iconTop, provider()->facebook(), &Social::openFacebookPage);
    addLink("profileScreenTwitter", twitterIconTop, provider()->twitter(), &Social::openTwitterProfile);
    addLink("profileScreenWebsite", iconTop, provider()->website(), &Social::openWebPage);
}

void ListElementTopInfo::followPicture()
{
    // A rebuild for the same provider, as after a refresh, keeps the picture and the subscription.
    // For another provider the old picture must be released first, since releasePicture() works on
    // m_pictureOwner.
    if (m_pictureOwner != provider()) {
        releasePicture();
        m_pictureOwner = provider();
        m_pictureChanges = m_pictureOwner->listen(RecordEvent::savedStateReload, [this] { showPicture(); });
        showPicture();
    }
    // Asked on every build, so a picture that is still missing is requested again after a refresh.
    if (m_pictureOwner->picture().isNull())
        m_controller.puzzleProvider().loadPuzzlePicture(m_pictureOwner);
}

void ListElementTopInfo::showPicture()
{
    // Cleared even if there is no new picture, so that the previous provider's picture does not
    // stay on display.
    m_picture->removeChildren();
    const QImage& picture = m_pictureOwner->picture();
    if (picture.isNull())
        return;

    // The store made the picture as large as it is shown, and no wider than tall, so that it stays on the screen.
    const double pixelsPerUnit = picture.height() / PuzzleProvider::shownPictureHeight;
    const auto image = std::make_shared<Image>(Texture::fromBitmap(picture, {.scale = pixelsPerUnit}));
    image->setBlendMode(BlendMode::None);

    // A picture with twice shownPictureHeight in pixels has a scale of 2 and gets a border of 3
    // units, which is 6 of its pixels. For scales below 1 the border stays at 6 units instead of
    // growing.
    const double border = pictureBorder / std::max(pixelsPerUnit, 1.0);
    image->setPosition(border, border);
    // The black quad goes in first and is larger by the border on each side, so it shows as a
    // frame round the image.
    m_picture->add<Quad>(image->width() + 2 * border, image->height() + 2 * border, palette::black);
    m_picture->addChild(image);
}

void ListElementTopInfo::releasePicture()
{
    // A packaged picture stays with its provider.
    if (m_pictureOwner && !m_pictureOwner->hasPackagedPicture())
        m_pictureOwner->setPicture({});
}

} // namespace dozu::providerprofile
