/*
 * Sorts a screen into phone, tablet or neither by its diagonal and gives it a design space to
 * match. The scale and the board's two border rectangles are then derived from that space, so
 * `measure` has to run before they describe the real device.
 */
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr long classBoundaryInHundredthInches = 500;
constexpr double phoneShortSide = 676;
constexpr double tabletShortSide = 900;
constexpr QSizeF baseSpace{960, 640};

constexpr double topBarHeight = 85;
constexpr double sideTabRoom = 60;
constexpr double bottomBarRoom = 115;

} // namespace

double ScreenMetrics::pictureScale()
{
    // At this scale an atlas page is 4096 pixels wide, which every GPU of interest can hold.
    constexpr double largest = 2;
    return std::clamp(newScale, 1.0, largest);
}

void ScreenMetrics::chooseLanguage(const QString& languageCode)
{
    const QString code = languageCode.left(2).toUpper();
    lang = QStringList{"DE", "EN", "ES", "IT"}.contains(code) ? code : "EN";
}

void ScreenMetrics::measure(QSize pixels, double dpi)
{
    const double longPixels = std::max(pixels.width(), pixels.height());
    const double shortPixels = std::min(pixels.width(), pixels.height());
    // Exactly 5 inches gives 500, which is neither below nor above the boundary, so such a screen
    // gets the base space.
    const long diagonal = std::lround(100 * std::hypot(longPixels, shortPixels) / dpi);

    isIPHONE5 = diagonal < classBoundaryInHundredthInches;
    isHD = isIPAD3 = diagonal > classBoundaryInHundredthInches;
    if (isIPHONE5 || isHD) {
        screenHeightOrig = isHD ? tabletShortSide : phoneShortSide;
        // The long side follows the device's proportions: 2048 x 1536 pixels at 264 dpi give 970,
        // hence 900 by 1200 units and a scale of about 1.71.
        screenWidthOrig = longPixels * screenHeightOrig / shortPixels;
    } else {
        screenWidthOrig = baseSpace.width();
        screenHeightOrig = baseSpace.height();
    }
    // The two ratios can differ only for the base space; the smaller one makes both sides fit.
    newScale = std::min(longPixels / screenWidthOrig, shortPixels / screenHeightOrig);

    bordersH = {0, topBarHeight, screenWidthOrig - sideTabRoom, screenHeightOrig};
    bordersP = {0, topBarHeight, screenHeightOrig, screenWidthOrig - bottomBarRoom};
}

} // namespace dozu
