/*
 * Pins how measure() turns a pixel size and a density into a design space, and how
 * chooseLanguage() reduces a locale code to a language with texts. Both store their result in
 * static members, so the latest call counts.
 */
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(ScreenMetrics, ChoosesTheDesignSpaceByTheDiagonal)
{
    struct Case {
        QSize pixels;
        double dpi;
        bool phone;
        bool tablet;
        QSizeF space;
        double scale;
    };
    for (const Case& c : {
             // The diagonal of 1080 by 1920 is about 2203 pixels: 4.59 inches at 480 dpi, but 5.00
             // at 441, which is no longer a phone. The third screen measures 9.7 inches.
             Case{{1080, 1920}, 480, true, false, {1920 * 676.0 / 1080, 676}, 1080.0 / 676},
             Case{{1080, 1920}, 441, false, false, {960, 640}, 1080.0 / 640},
             Case{{2048, 1536}, 264, false, true, {1200, 900}, 1536.0 / 900},
         }) {
        SCOPED_TRACE(c.dpi);
        ScreenMetrics::measure(c.pixels, c.dpi);
        EXPECT_EQ(ScreenMetrics::isIPHONE5, c.phone);
        EXPECT_EQ(ScreenMetrics::isHD, c.tablet);
        EXPECT_EQ(ScreenMetrics::landscapeSize(), c.space);
        EXPECT_DOUBLE_EQ(ScreenMetrics::newScale, c.scale);
    }
    // These borders belong to the last case, the tablet, so it has to stay last.
    EXPECT_EQ(ScreenMetrics::bordersH, (Borders{0, 85, 1140, 900}));
    EXPECT_EQ(ScreenMetrics::bordersP, (Borders{0, 85, 900, 1085}));
}

TEST(ScreenMetrics, FallsBackToEnglish)
{
    // The region is dropped, so "de-AT" gives DE.
    for (const auto& [code, lang] :
         {std::pair{"de-AT", "DE"}, {"IT", "IT"}, {"pt-BR", "EN"}, {"none", "EN"}, {"", "EN"}}) {
        ScreenMetrics::chooseLanguage(code);
        EXPECT_EQ(ScreenMetrics::lang, lang) << code;
    }
}

} // namespace
} // namespace dozu
