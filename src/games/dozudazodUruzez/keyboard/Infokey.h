#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// The bubble that previews a key's letter above the finger. It starts hidden and takes no touches.
class Infokey : public Sprite {
public:
    /// The keys at the edges of the field get bubbles that lean inwards.
    enum class Shape { LeftEdge, Centred, RightEdge };

    /// The bubble stands over the key whose middle is `keyCentre`.
    Infokey(Shape shape, QChar letter, QPointF keyCentre);

    QChar myLetter() const { return m_letter; }

    /// Clicks when the bubble was hidden.
    void show();
    void hide() { setVisible(false); }

private:
    QChar m_letter;
};

} // namespace dozu
