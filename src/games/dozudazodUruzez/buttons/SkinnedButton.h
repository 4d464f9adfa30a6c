#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/gestures/TapGesture.h"

namespace dozu {

/// What the three button bases share: a GPU sprite laid out after the skin "skins/<label>", and its tap recogniser.
/// A tap raises "interaction".
class SkinnedButton : public EventDispatcher {
public:
    const SpritePtr& gpuSprite() const { return m_sprite; }

    /// The size of the skin.
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }

protected:
    /// How the pressed overlay of a landscape skin is fitted to the normal image.
    enum class OverlayFit { InsideImage, CoverImage };

    SkinnedButton(const QString& label, const QString& label2, OverlayFit fit, double longestTap);

    virtual void touchBegan() = 0;
    virtual void touchFailed() = 0;
    virtual void tapped() = 0;

    bool isOverlayShown() const { return pressed && pressed->alpha() > 0; }
    void showOverlay(bool shown);

    /// The normal image, the pressed overlay and the alternate image; null where the skin has none.
    ImagePtr base;
    ImagePtr pressed;
    ImagePtr extraPressed;

private:
    void fitOverlay(const QRectF& place, OverlayFit fit);
    void widenForTablet();

    SpritePtr m_sprite = std::make_shared<Sprite>();
    QSizeF m_size;
    TapGesture m_tap;
};

} // namespace dozu
