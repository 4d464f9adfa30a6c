/*
 * Builds a veil larger than the screen and runs its opacity through a single tween. A fade starts
 * from the opacity reached so far, so reversing one halfway causes no jump. The veil leaves the
 * display at the end of a fade-out, or immediately through removeAtOnce.
 */
#include "games/dozudazodUruzez/shell/Dimmer.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"

namespace dozu {

Dimmer::Dimmer()
    : Dimmer(std::make_shared<Image>(AssetsPooler::giveMeTexture("fader_mc", "main")), standardOpacity)
{
}

Dimmer::Dimmer(const DisplayObjectPtr& veil, double opacity)
{
    constexpr double overhang = 50;
    constexpr double reserve = 500;
    // The square begins 50 units above and left of the origin, so it reaches screenWidthOrig + 450
    // to the right and down.
    const double side = ScreenMetrics::screenWidthOrig + reserve;
    veil->setSize(side, side);
    veil->setPosition(-overhang, -overhang);
    veil->setAlpha(opacity);
    addChild(veil);
    setAlpha(0);
}

void Dimmer::fadeIn(Sprite& parent, double alpha, double seconds)
{
    fadeTo(alpha, seconds, {});
    parent.addChild(sharedAs<Dimmer>());
}

void Dimmer::fadeOut(double seconds, std::function<void()> onGone)
{
    fadeTo(0, seconds, [this, onGone = std::move(onGone)] {
        removeFromParent();
        if (onGone)
            onGone();
    });
}

void Dimmer::removeAtOnce()
{
    // Without this stop, a running fade would go on changing the opacity.
    m_fade.stop();
    setAlpha(0);
    removeFromParent();
}

void Dimmer::addCentred(const DisplayObjectPtr& content, QSizeF screen)
{
    content->setPosition((screen.width() - content->width()) / 2, (screen.height() - content->height()) / 2);
    addChild(content);
}

void Dimmer::fadeTo(double alpha, double seconds, std::function<void()> onFinish)
{
    m_fade.start({.from = this->alpha(),
                  .to = alpha,
                  .seconds = seconds,
                  .onChange = [this](double value) { setAlpha(value); },
                  .onFinish = std::move(onFinish)});
}

} // namespace dozu
