#pragma once

#include "platform/display/Sprite.h"
#include "platform/overlay/Clip.h"

namespace dozu {

/// A picture with one frame per UI language: English, German, Spanish, Italian.
class Language : public Clip {
public:
    explicit Language(const QString& picture);
};

/// A picture with one frame for phones and one for tablets.
class Ipadswitch : public Clip {
public:
    explicit Ipadswitch(const QString& picture);
};

/// Every picture of one folder of "pictures", each in the version for this language and device: one with four
/// frames is a `Language`, one with two an `Ipadswitch`.
class PictureContainer : public Sprite {
public:
    explicit PictureContainer(const QString& folder);
};

/// The pictures that differ by language or device, and the images of the button skins.
class AssetsContainerLanguage : public PictureContainer {
public:
    AssetsContainerLanguage();
};

/// The names of the pictures in a folder of "pictures", without their extension.
QStringList pictureNames(const QString& folder);

} // namespace dozu
