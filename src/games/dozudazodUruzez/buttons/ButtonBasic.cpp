/*
 * Tells a tap from a hold. Touching down shows the overlay and starts the hold timer; if that runs
 * out first, held() raises "sonder", and m_wasHeld makes tapped() ignore the release that follows.
 */
#include "games/dozudazodUruzez/buttons/ButtonBasic.h"

#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {
namespace {

// Exceeds holdDuration, so a release between 1700 and 3000 can still arrive as a tap after the
// hold.
constexpr double longestTap = 3000;
constexpr double holdDuration = 1700;
constexpr double afterglowDuration = 80;

} // namespace

ButtonBasic::ButtonBasic(const QString& label, const QString& label2)
    : ButtonBasic(label, label2, OverlayFit::InsideImage)
{
}

ButtonBasic::ButtonBasic(const QString& label, const QString& label2, OverlayFit fit)
    : SkinnedButton(label, label2, fit, longestTap)
{
}

void ButtonBasic::touchBegan()
{
    if (!pressed)
        return;
    if (!isOverlayShown()) {
        Sounds::playButton();
        m_wasHeld = false;
        m_holdTimer.start(holdDuration, [this] { held(); });
    }
    showOverlay(true);
}

void ButtonBasic::held()
{
    m_wasHeld = true;
    showOverlay(false);
    dispatchEvent("sonder");
}

void ButtonBasic::touchFailed()
{
    showOverlay(false);
    m_wasHeld = false;
    m_holdTimer.stop();
}

void ButtonBasic::tapped()
{
    if (m_wasHeld)
        return;
    m_holdTimer.stop();
    m_releaseTimer.start(afterglowDuration, [this] { showOverlay(false); });
    // Comes before the event so that listeners already find the state a subclass changes here.
    beforeInteraction();
    dispatchEvent("interaction");
}

} // namespace dozu
