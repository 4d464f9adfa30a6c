#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

namespace dozu {

/// The edges of the area in which the game board may lie, in design units.
struct Borders {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    QRectF rect() const { return {left, top, width(), height()}; }
    bool operator==(const Borders&) const = default;
};

/// The UI language and the design space that every screen is laid out in. The entry object fills it.
class ScreenMetrics {
public:
    /// "DE", "EN", "ES" or "IT".
    static inline QString lang = "EN";

    /// The phone class.
    static inline bool isIPHONE5 = false;
    /// The tablet class.
    static inline bool isHD = false;
    static inline bool isIPAD3 = false;

    /// The long and the short side of the design space.
    static inline double screenWidthOrig = 960;
    static inline double screenHeightOrig = 640;
    /// Device pixels per design unit.
    static inline double newScale = 1;

    /// The board's areas in landscape and in portrait. The side tabs move their left and right edges.
    static inline Borders bordersH{0, 85, 900, 640};
    static inline Borders bordersP{0, 85, 640, 845};

    /// The top inset of the drawing area.
    static constexpr double viewportstarty = 0;
    /// The prefix of the names of key-value stores.
    static inline const QString shareobjectprefix = "v1";

    /// The design space as it lies in either orientation.
    static QSizeF portraitSize() { return {screenHeightOrig, screenWidthOrig}; }
    static QSizeF landscapeSize() { return {screenWidthOrig, screenHeightOrig}; }

    /// The pixels per design unit at which pictures and fonts are rasterised: the device's own, within reason.
    static double pictureScale();

    /// `bordersH` or `bordersP`, whichever was chosen last.
    static Borders& borders() { return s_usesPortraitBorders ? bordersP : bordersH; }
    static void useLandscapeBorders() { s_usesPortraitBorders = false; }
    static void usePortraitBorders() { s_usesPortraitBorders = true; }

    /// Takes the UI language from a device language such as "de-AT"; English stands in for those the app lacks.
    static void chooseLanguage(const QString& languageCode);

    /// Chooses the screen class by the screen's diagonal and derives the design space and both borders from it.
    static void measure(QSize pixels, double dpi);

private:
    static inline bool s_usesPortraitBorders = false;
};

} // namespace dozu
