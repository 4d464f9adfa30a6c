/*
 * Prepares the fonts and texture atlases that are later found by name. Fonts are generated from a
 * table of recipes, while atlases are drawn from picture folders and handed to `AssetsPooler`
 * under fixed references. Both use the picture scale of `ScreenMetrics`, so the metrics must be
 * settled before either function runs. Creating an `AssetsPooler` afterwards would discard the
 * atlases.
 */
#include "games/dozudazodUruzez/assets/StartUpAssets.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/PictureContainers.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/BitmapFont.h"
#include "textureAtlas/AtlasBuilder.h"

#include <QScopedValueRollback>

namespace dozu {
namespace {

enum class Weight { Regular, Bold, Italic };

// `name` is what the font is registered under and `face` is the typeface it is drawn from. One
// face can serve several fonts: "Arial" and "fifth" both use "Arial Bold", at sizes 90 and 38.
struct FontRecipe {
    const char* name;
    const char* face;
    double size;
    Weight weight;
    QString characters;
};

std::vector<FontRecipe> fontRecipes()
{
    const QString capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString digits = "0123456789";
    const QString pencilLetters = capitals + "Ñ-ÁÉÍÓÚ";
    const QString keyLetters = pencilLetters + digits + "\"!?§$*=/'@%.";
    const QString runningText = capitals + capitals.toLower() + digits +
                                "…[]ô’“”/:%&♫♥†()+▪*-_\"^æœŒÆÐ¥§«»ºµ°£Ø@.øÕõÃãÁáäöéâÂûÛìÌÙàÀëïËèÈÏÇíÔîÎêåÅ{}|ÊÉòÒùÍóÓ"
                                "ñ–úÚüÜÑßÄÖ#¿¡„,'‚‘!?;~$¢￠<>ç";
    return {
        {"Arial", "Arial Bold", 90, Weight::Bold, keyLetters},
        {"VAG-HandWritten", "VAG-HandWritten", 85, Weight::Regular, pencilLetters},
        {"Jura", "Jura-Bold", 80, Weight::Bold, keyLetters + "Ç"},
        {"fifth", "Arial Bold", 38, Weight::Bold, digits + "()."},
        {"Aria2", "Arial", 42, Weight::Regular, runningText},
        {"Second", "Arial Bold", 42, Weight::Bold, runningText},
        {"Kursiv", "Arial Italic", 42, Weight::Italic, runningText},
    };
}

void addFullColourAtlas(const Sprite& container, const QString& reference)
{
    // The two flags turn mipmaps off and choose 32-bit colour in place of the pooler's 16-bit
    // default.
    AssetsPooler::addContainer(container, reference, false, false);
}

void addSpecialAtlas()
{
    const double scale = ScreenMetrics::pictureScale();
    auto sheet = AtlasBuilder::drawSheet(PictureContainer("special"), scale);
    // The XML node is only a handle into `sheet.description`, so `sheet` has to live until the
    // call is done. Moving the bitmap out leaves the description intact.
    AssetsPooler::addBitmapData(std::move(sheet.bitmap), sheet.description.document_element(), "special", scale);
}

void addMipmappedAtlas()
{
    constexpr double pageSide = 1024;
    // The canvas size is a global setting of the builder. The rollbacks restore the former values
    // on leaving the function, even by an exception, so the other atlases keep their page size.
    const QScopedValueRollback width(AtlasBuilder::DEFAULT_CANVAS_WIDTH, pageSide);
    const QScopedValueRollback height(AtlasBuilder::DEFAULT_CANVAS_HEIGHT, pageSide);
    AssetsPooler::addContainer(PictureContainer("mipmap"), "mipmap", true, true);
}

} // namespace

void buildBitmapFonts()
{
    // This takes the gutters of each glyph's text box out of its advance.
    constexpr double charMarginX = -2;
    for (const FontRecipe& font : fontRecipes()) {
        AtlasBuilder::bitmapFontFromString(font.characters, font.face, font.size, font.weight == Weight::Bold,
                                           font.weight == Weight::Italic, charMarginX, font.name,
                                           ScreenMetrics::pictureScale());
    }
    // Comes after the loop because it combines two fonts that the loop registers.
    BitmapFont::registerCombined("HelpFont", "Aria2", "Second");
}

void buildAtlases()
{
    addFullColourAtlas(PictureContainer("basics"), "basics");
    addFullColourAtlas(PictureContainer("main"), "main");
    addFullColourAtlas(PictureContainer("leisten"), "leisten");
    addSpecialAtlas();
    addMipmappedAtlas();
    addFullColourAtlas(AssetsContainerLanguage(), "language");
}

} // namespace dozu
