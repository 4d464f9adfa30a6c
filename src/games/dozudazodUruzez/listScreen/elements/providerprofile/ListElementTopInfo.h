#pragma once

#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ProfileBlock.h"

namespace dozu {

class DozudazodUruzez;
class Social;

namespace providerprofile {

/// The head of a profile: the constructor's name, country, picture and links.
class ListElementTopInfo : public ProfileBlock {
public:
    explicit ListElementTopInfo(DozudazodUruzez& controller);
    ~ListElementTopInfo() override;

    /// Dims the link under the finger, or none.
    void setPressed(std::optional<QPointF> point);
    /// Opens the link at the point, if there is one.
    void clicked(QPointF point);

private:
    struct Link {
        DisplayObjectPtr icon;
        QString target;
        void (Social::*open)(const QString&);

        bool isAt(QPointF point) const;
    };

    void build() override;
    void addBackdrop();
    void addName();
    void addLinks();

    void followPicture();
    void showPicture();
    /// A downloaded picture leaves memory; the store reads it again when it is needed.
    void releasePicture();

    DozudazodUruzez& m_controller;
    std::vector<Link> m_links;
    SpritePtr m_picture = std::make_shared<Sprite>();
    std::shared_ptr<PuzzleProvider> m_pictureOwner;
    Subscription m_pictureChanges;
};

} // namespace providerprofile
} // namespace dozu
