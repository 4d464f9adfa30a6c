/*
 * Fills two black veils once, at construction, and reuses them for each finished game: the
 * landscape one holds the picture asking for a turn, the portrait one the results dialog. Each is
 * shown on its own layer, and both are taken away together.
 */
#include "games/dozudazodUruzez/ResultsOverlay.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/results/ResultsDialog.h"
#include "platform/display/Image.h"

namespace dozu {
namespace {

constexpr double veilOpacity = 0.85;
constexpr double fadeInSeconds = 0.14;
constexpr double fadeOutSeconds = 0.25;

std::shared_ptr<Dimmer> makeVeil()
{
    return std::make_shared<Dimmer>(std::make_shared<Quad>(1, 1, palette::black), veilOpacity);
}

// Taking the veil off first ends a fade-out that may still be running, so the fade-in starts from
// a clean state.
void showAfresh(Dimmer& veil, Sprite& layer)
{
    veil.removeAtOnce();
    veil.fadeIn(layer, 1, fadeInSeconds);
}

} // namespace

ResultsOverlay::ResultsOverlay(DozudazodUruzez& controller, const ScreenLayers& layers)
    : m_layers(layers)
    , m_resultsSpr(makeVeil())
    , m_resultsSprP(makeVeil())
{
    m_resultsSpr->addCentred(std::make_shared<Image>(AssetsPooler::giveMeTexture("rotateIpad", "language")),
                             ScreenMetrics::landscapeSize());
    m_resultsSprP->addCentred(std::make_shared<ResultsDialog>(controller), ScreenMetrics::portraitSize());
}

void ResultsOverlay::showTurnRequest()
{
    showAfresh(*m_resultsSpr, *m_layers.stageLayer);
}

void ResultsOverlay::showResults()
{
    showAfresh(*m_resultsSprP, *m_layers.stagePortrait);
}

// Fades both, so the caller need not know which of them was shown.
void ResultsOverlay::fadeOut()
{
    m_resultsSpr->fadeOut(fadeOutSeconds);
    m_resultsSprP->fadeOut(fadeOutSeconds);
}

} // namespace dozu
