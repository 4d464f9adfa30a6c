#pragma once

#include "games/dozudazodUruzez/listScreen/elements/RecordTile.h"

namespace dozu {

/// The tile of a constructor: its picture in a thin frame, as soon as that is loaded. A tap opens the profile.
/// The picture stays with the constructor, whose profile shows it too.
class ListElementBasicProviders2 : public RecordTile {
public:
    explicit ListElementBasicProviders2(DozudazodUruzez& controller);

    void clicked(QPointF) override;

private:
    void layOut(RowUpdate) override;
    void showPicture();

    SpritePtr m_framedPicture = std::make_shared<Sprite>();
    /// The cache key of the picture on show.
    qint64 m_shownPicture = 0;
    Subscription m_pictureLoaded;
};

} // namespace dozu
