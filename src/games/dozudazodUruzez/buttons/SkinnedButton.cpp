/*
 * Builds a button's sprite from a named skin and passes its tap gesture on to three virtual
 * handlers. The constructor creates an image for each of the three known children that the skin
 * has, then fits the pressed overlay to the normal image and may widen it for HD screens. The
 * overlay is hidden through its alpha, which isOverlayShown() reads back, so it must not be hidden
 * by visibility instead.
 */
#include "games/dozudazodUruzez/buttons/SkinnedButton.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/PictureContainers.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {

SkinnedButton::SkinnedButton(const QString& label, const QString& label2, OverlayFit fit, double longestTap)
    : m_tap(*m_sprite,
            {.onPossible = [this](QPointF) { touchBegan(); },
             .onRecognized =
                 [this](QPointF) {
                     // A listener may drop the last reference to the button during the event; this
                     // one keeps it alive until tapped() returns.
                     const auto keepAlive = weak_from_this().lock();
                     tapped();
                 },
             .onFailed = [this] { touchFailed(); }},
            longestTap)
{
    const Ipadswitch skin("skins/" + label);
    m_size = skin.localBounds().size();
    m_sprite->setName(label);

    const auto addImage = [&](const QString& child, const QString& texture) -> ImagePtr {
        if (!skin.hasChild(child))
            return nullptr;
        auto image = m_sprite->add<Image>(AssetsPooler::giveMeTexture(texture, "language"));
        image->setPosition(skin.childBounds(child).topLeft());
        return image;
    };
    base = addImage("base_mc", "base_mc_" + label + "_");
    pressed = addImage("pressed_mc", "pressed_mc" + label2);
    extraPressed = addImage("extra_pressed_mc", "extra_pressed_mc_" + label + "_");

    if (pressed) {
        // addImage() has added the overlay after the normal image, so a skin that lists it first
        // needs it moved to the front of the children.
        if (skin.childNames().first() == "pressed_mc")
            m_sprite->addChildAt(pressed, 0);
        pressed->setAlpha(0);
        pressed->setX(0);
        if (label2 != "port")
            fitOverlay(skin.childBounds("pressed_mc"), fit);
    }
    if (extraPressed)
        extraPressed->setVisible(false);
    if (ScreenMetrics::isHD && !label2.isEmpty())
        widenForTablet();
}

void SkinnedButton::showOverlay(bool shown)
{
    if (pressed)
        pressed->setAlpha(shown ? 1 : 0);
}

void SkinnedButton::fitOverlay(const QRectF& place, OverlayFit fit)
{
    if (!base)
        return;
    // For a normal image 100 wide and a place 90 wide, this gives an overlay of 98 at x 1.
    if (fit == OverlayFit::InsideImage) {
        constexpr double inset = 1;
        pressed->setWidth(std::max(base->width() - 2 * inset, place.width()));
        pressed->setX(inset);
    } else {
        // With the same image and a place 110 wide, the overlay becomes 105; a place of 90 would
        // give 100.
        constexpr double trim = 5;
        pressed->setWidth(std::max(base->width(), place.width() - trim));
        pressed->setX(place.x());
    }
}

void SkinnedButton::widenForTablet()
{
    constexpr double extraWidth = 4;
    if (pressed)
        pressed->setWidth(pressed->width() + extraWidth);
    // The overlay grows by 4 from a fixed left edge, which moves its middle by 2, so the other
    // images shift by 2 to match.
    for (const ImagePtr& image : {base, extraPressed}) {
        if (image)
            image->setX(image->x() + extraWidth / 2);
    }
}

} // namespace dozu
