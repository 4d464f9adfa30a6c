/*
 * Loads folders of SVG resources as display children and picks the frame of each picture that
 * suits the language or device. The number of frames alone decides the kind of picture, so adding
 * or removing a frame changes how it is treated. The language container first loads its own folder
 * and then adds parts taken out of the button skins.
 */
#include "games/dozudazodUruzez/assets/PictureContainers.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

#include <QDir>

namespace dozu {
namespace {

// The order must match the order of the frames in the pictures, and the length is also the frame
// count that marks a `Language`.
const QStringList frameLanguages{"EN", "DE", "ES", "IT"};
constexpr int deviceClassCount = 2;

std::shared_ptr<Clip> loadVersioned(const QString& picture)
{
    auto clip = std::make_shared<Clip>(picture);
    if (clip->frameCount() == frameLanguages.size())
        return std::make_shared<Language>(picture);
    if (clip->frameCount() == deviceClassCount)
        return std::make_shared<Ipadswitch>(picture);
    return clip;
}

} // namespace

Language::Language(const QString& picture)
    : Clip(picture)
{
    // Frames count from 1, so "DE" at index 1 shows frame 2.
    gotoFrame(static_cast<int>(frameLanguages.indexOf(ScreenMetrics::lang)) + 1);
}

Ipadswitch::Ipadswitch(const QString& picture)
    : Clip(picture)
{
    gotoFrame(ScreenMetrics::isHD ? 2 : 1);
}

PictureContainer::PictureContainer(const QString& folder)
{
    for (const QString& name : pictureNames(folder))
        addChild(loadVersioned(folder + '/' + name));
}

AssetsContainerLanguage::AssetsContainerLanguage()
    : PictureContainer("language")
{
    for (const QString& label : pictureNames("skins")) {
        const auto skin = loadVersioned("skins/" + label);
        for (const QString part : {"base_mc", "extra_pressed_mc"}) {
            if (!skin->hasChild(part))
                continue;
            const auto image = skin->child(part);
            // Skins share their part names, so the label is appended to keep the textures apart in
            // one atlas.
            image->setName(part + '_' + label);
            image->setPosition(0, 0);
            addChild(image);
        }
    }
}

QStringList pictureNames(const QString& folder)
{
    QStringList names;
    for (const QFileInfo& file : QDir(":/pictures/" + folder).entryInfoList({"*.svg"}, QDir::Files, QDir::Name))
        names.append(file.completeBaseName());
    return names;
}

} // namespace dozu
