/*
 * Keeps one shared map from reference to texture atlas. Atlases enter it either by rasterising a
 * display container or by wrapping a finished bitmap with its description, and leave it through a
 * lookup by reference and then by the beginning of a name. Constructing a pooler empties that map
 * for all callers, so construction has to come before the registrations.
 */
#include "games/dozudazodUruzez/assets/AssetsPooler.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/events/Lifetime.h"
#include "platform/gpu/TextureStorage.h"
#include "textureAtlas/AtlasBuilder.h"

namespace dozu {
namespace {

ClassWide<std::map<QString, std::unique_ptr<TextureAtlas>>> atlases;

} // namespace

AssetsPooler::AssetsPooler()
{
    atlases->clear();
}

void AssetsPooler::addContainer(const Sprite& container, const QString& reference, bool mipmap, bool is16bit)
{
    const TextureOptions options{.format = is16bit ? TextureFormat::Packed16 : TextureFormat::Bgra32,
                                 .mipmaps = mipmap,
                                 .scale = ScreenMetrics::pictureScale()};
    // The reference binds to the map's own slot, because assigning to a `unique_ptr` yields its
    // left side. An atlas held there before is destroyed.
    const auto& atlas = (*atlases)[reference] = AtlasBuilder::fromClipContainer(container, options);
    // Software GL takes long over the first mipmaps that it makes: better during the intro than within a game.
    if (const TexturePtr piece = atlas->firstTexture({}); mipmap && piece)
        piece->storage().bindForSampling(true);
}

void AssetsPooler::addBitmapData(QImage bitmap, pugi::xml_node description, const QString& reference, double scale)
{
    (*atlases)[reference] =
        std::make_unique<TextureAtlas>(Texture::fromBitmap(std::move(bitmap), {.scale = scale}), description);
}

bool AssetsPooler::hasAtlas(const QString& reference)
{
    return atlases->contains(reference);
}

TexturePtr AssetsPooler::giveMeTexture(const QString& name, const QString& reference)
{
    const auto atlas = atlases->find(reference);
    if (atlas == atlases->end())
        throw std::logic_error("No texture map with reference:" + reference.toStdString());
    // A missing atlas and a missing name raise separate messages; `hasAtlas` lets a caller test
    // for the first without an exception.
    auto texture = atlas->second->firstTexture(name);
    if (!texture)
        throw std::logic_error("No Texture found with name:" + name.toStdString());
    return texture;
}

} // namespace dozu
