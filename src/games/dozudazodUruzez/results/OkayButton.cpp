/*
 * Stacks a resting and a pressed layer and switches between them by alpha alone, so nothing is
 * rebuilt on a touch. A possible tap plays the sound and shows the pressed layer; recognition or
 * failure brings back the resting one, and only recognition raises the event.
 */
#include "games/dozudazodUruzez/results/OkayButton.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace dozu {

namespace {

constexpr double labelSize = 27;
constexpr QRgb restingColor = 0x404040;

// The label's field is as large as the picture in both layers, so the text does not move when they
// switch.
void addLabel(Sprite& layer, const DisplayObject& picture, QRgb color)
{
    layer.add<TextField>(picture.width(), picture.height(), TextHandler::text("OK"),
                         TextStyle{.font = "Second", .size = labelSize, .color = color});
}

} // namespace

OkayButton::OkayButton()
    : m_tap(*m_sprite, {.onPossible =
                            [this](QPointF) {
                                Sounds::playButton();
                                showPressed(true);
                            },
                        .onRecognized =
                            [this](QPointF) {
                                // The button returns to rest before the event goes out, so a
                                // listener that closes the dialog does not leave it looking
                                // pressed.
                                showPressed(false);
                                dispatchEvent("interaction");
                            },
                        .onFailed = [this] { showPressed(false); }})
{
    const auto picture = m_pressed->add<Image>(AssetsPooler::giveMeTexture("gameFinishedButton", "language"));
    addLabel(*m_base, *picture, restingColor);
    addLabel(*m_pressed, *picture, palette::white);
    showPressed(false);
}

void OkayButton::showPressed(bool pressed)
{
    m_base->setAlpha(pressed ? 0 : 1);
    m_pressed->setAlpha(pressed ? 1 : 0);
}

} // namespace dozu
