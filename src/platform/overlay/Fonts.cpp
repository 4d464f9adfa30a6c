/*
 * Turns face names into fonts by way of a table of families. The first call of `Fonts::font`
 * registers the files under ":/fonts" and gives each family in the table a substitute; each call
 * then looks up the face and sets size, weight and style. `isEmbedded` reads the table alone and
 * installs nothing.
 */
#include "platform/overlay/Fonts.h"

#include <QDebug>
#include <QDirIterator>
#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <mutex>

namespace dozu {
namespace {

struct Face {
    const char* name;
    const char* family;
    bool bold = false;
    bool italic = false;
};

constexpr const char* fallbackFamily = "DejaVu Sans";
constexpr std::array faces{
    Face{.name = "Arial", .family = "Liberation Sans"},
    Face{.name = "Arial Bold", .family = "Liberation Sans", .bold = true},
    Face{.name = "Arial Italic", .family = "Liberation Sans", .italic = true},
    Face{.name = "Jura", .family = "Jura", .bold = true},
    Face{.name = "Jura-Bold", .family = "Jura", .bold = true},
    Face{.name = "VAG-HandWritten", .family = "Comic Neue", .bold = true},
    Face{.name = "Material Icons", .family = "Material Icons"},
};

const Face* findFace(const QString& name)
{
    const auto found = std::ranges::find_if(faces, [&](const Face& face) { return name == QLatin1String(face.name); });
    return found == faces.end() ? nullptr : &*found;
}

void installEmbeddedFonts()
{
    for (QDirIterator files(":/fonts", QDir::Files); files.hasNext();) {
        if (const QString file = files.next(); QFontDatabase::addApplicationFont(file) < 0)
            qWarning() << "Cannot load the font" << file;
    }
    for (const Face& face : faces)
        QFont::insertSubstitution(face.family, fallbackFamily);
}

} // namespace

bool Fonts::isEmbedded(const QString& face)
{
    return findFace(face) != nullptr;
}

QFont Fonts::font(const QString& face, int pixelSize, bool bold, bool italic)
{
    static std::once_flag installed;
    // Other threads wait here until the families are registered, since the font below is built
    // from their names.
    std::call_once(installed, installEmbeddedFonts);

    const Face* embedded = findFace(face);
    // A face outside the table is taken as a family name itself.
    QFont font(QStringList{embedded ? embedded->family : face, fallbackFamily});
    // Qt refuses pixel sizes of 0 and below.
    font.setPixelSize(std::max(1, pixelSize));
    // The face can only add weight: "Jura" comes out bold even when `bold` is false.
    font.setBold(bold || (embedded && embedded->bold));
    font.setItalic(italic || (embedded && embedded->italic));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace dozu
