/*
 * Paints thumbnails of small grids and reads the pixels back into rows of characters, so that
 * expected pictures can be written as text. One test covers the crop to the middle square, the
 * other the letters of a saved game.
 */
#include "games/dozudazodUruzez/listScreen/elements/GridThumbnail.h"

#include "support/device/DeviceDriver.h"
#include "support/stores/SamplePuzzles.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

using Rows = std::vector<std::string>;

constexpr int pitch = 40;

/// Reads a picture back: "#" for a block, "!" for a wrong letter, "P" for pen, "p" for pencil, "_" for nothing.
Rows read(const QImage& picture)
{
    Rows rows;
    for (int top = 0; top < picture.height(); top += pitch) {
        rows.emplace_back();
        for (int left = 0; left < picture.width(); left += pitch) {
            int darkest = 255;
            // Searches the inner 30 by 30 pixels of the square for the darkest grey, which tells
            // pen from pencil. The pixel at (4, 4) gives the ground.
            for (int i = 0; i < 30 * 30; ++i)
                darkest = std::min(darkest, qGray(picture.pixel(left + 5 + i % 30, top + 5 + i / 30)));
            const QRgb ground = picture.pixel(left + 4, top + 4);
            if (ground != 0xFFFFFFFF)
                rows.back() += qRed(ground) < 100 ? '#' : '!';
            else
                rows.back() += darkest < 50 ? 'P' : darkest < 200 ? 'p' : '_';
        }
    }
    return rows;
}

Rows painted(QSize size, const QStringList& thumbnail, const PuzzleState* game = nullptr)
{
    const auto puzzle = sample::puzzle({.width = size.width(), .height = size.height(), .thumbnail = thumbnail});
    // The picture is a square along the shorter side: a grid of 2 by 5 gives 80 pixels, read back
    // as 2 by 2.
    return read(GridThumbnail::paintGrid(*puzzle, game, pitch * std::min(size.width(), size.height())));
}

TEST(GridThumbnailTest, ShowsTheMiddleOfAnyGrid)
{
    EXPECT_EQ(painted({2, 5}, {"11", "10", "00", "11", "11"}), (Rows{"#_", "__"}));
    EXPECT_EQ(painted({3, 2}, {"011", "001"}), (Rows{"_#", "__"}));
    // Squares that the thumbnail's text doesn't reach count as blocks.
    EXPECT_EQ(painted({3, 3}, {"000", "0"}), (Rows{"___", "_##", "###"}));
    EXPECT_EQ(painted({30, 30}, QStringList(30, QString(30, '0'))), Rows(30, std::string(30, '_')));
}

TEST(GridThumbnailTest, ShowsTheSavedLettersOfTheCroppedSquares)
{
    const DeviceDriver device;
    // The error flag is set here too, yet the square isn't marked wrong, because its letter equals
    // the solution.
    const TableCellState right{.character = "A", .error = true, .solutioncharachter = "A"};
    const TableCellState wrong{.character = "B", .error = true, .solutioncharachter = "A"};
    const TableCellState pencil{.character = " ", .tempcharacter = "A", .error = true, .solutioncharachter = "A"};
    const TableCellState empty{.character = " ", .tempcharacter = " "};
    const TableCellState block{.character = "#"};
    // The game lacks the last row that shows.
    const PuzzleState game{{wrong, wrong, wrong, right, wrong, pencil, empty, block, right}, 3};

    // Rows 1 to 3 show, counted from 0, so the game's first three cells are cropped away. The
    // saved "#" paints no letter.
    EXPECT_EQ(painted({3, 5}, QStringList(5, "000"), &game), (Rows{"P!p", "__P", "___"}));
}

} // namespace
} // namespace dozu
