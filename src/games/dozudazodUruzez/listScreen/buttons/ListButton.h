#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace dozu {

/// What the list screen's buttons share: a GPU sprite that the owner adds and places. A tap raises "interaction".
class ListButton : public EventDispatcher {
public:
    static inline const QString interaction = "interaction";

    const SpritePtr& gpuSprite() const { return m_sprite; }

protected:
    ListButton() = default;

    /// A picture of the atlas "main".
    static ImagePtr makePicture(const QString& name);
    ImagePtr addPicture(const QString& name);

private:
    SpritePtr m_sprite = std::make_shared<Sprite>();
};

/// One line of text, centred in a box of `height` that is just as wide as the text.
TextFieldPtr makeLine(const QString& text, const QString& font, double size, QRgb color, double height);

} // namespace dozu
