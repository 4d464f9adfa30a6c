#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

class ListScreen1;

/// The two copies of the screen in the GPU root. Only the one of the present orientation is visible.
struct ScreenLayers {
    SpritePtr stageLayer = std::make_shared<Sprite>();
    SpritePtr stagePortrait = std::make_shared<Sprite>();
    /// It lies at the bottom of the portrait layer while no game does.
    std::shared_ptr<ListScreen1> listview;

    void show(bool portrait) const
    {
        stageLayer->setVisible(!portrait);
        stagePortrait->setVisible(portrait);
    }

    /// Hides what waits beyond the edges of the design space, for screens that are larger than it.
    void clipTo(QSizeF landscapeSize) const
    {
        stageLayer->setClipRect(QRectF({}, landscapeSize));
        stagePortrait->setClipRect(QRectF({}, landscapeSize.transposed()));
    }
};

} // namespace dozu
