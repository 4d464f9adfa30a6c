#pragma once

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "platform/gpu/Texture.h"
#include "support/app/AppDriver.h"

#include <algorithm>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace dozu {

/// What the process holds on to.
struct Footprint {
    double heapKilobytes = 0;
    int textures = 0;

    static Footprint now()
    {
#if __has_feature(address_sanitizer)
        const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
        const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
        return {static_cast<double>(bytes) / 1024, Texture::liveCount()};
    }
};

/// What the process holds after each of `games` games that are opened, drawn and left.
inline std::vector<Footprint> footprintsOverGames(int games)
{
    AppDriver app({.screen = {{900, 1200}, 150}});
    const std::array puzzles{app.download(105), app.download(104)};
    std::vector<Footprint> footprints;
    footprints.reserve(games);
    for (int game = 0; game < games; ++game) {
        app.play(puzzles.at(game % puzzles.size()));
        app.controller().searchTable()->select(QPoint(1, 0));
        app.controller().searchTable()->charInput("X");
        app.surface().drawIfChanged();
        app.choose("back");
        app.backend().clearRequests();
        app.surface().drawIfChanged();
        footprints.push_back(Footprint::now());
    }
    return footprints;
}

/// The steady growth over a hundred games: ten times the median growth over ten. A leak shows in every stretch of ten,
/// whereas a cache that fills, or a buffer that a library takes once, shows in few.
inline Footprint growthOverHundredGames()
{
    constexpr int games = 100;
    constexpr int stretch = 10;
    const std::vector<Footprint> footprints = footprintsOverGames(games + 2);
    std::vector<double> growths;
    for (std::size_t game = stretch; game < footprints.size(); ++game)
        growths.push_back(footprints[game].heapKilobytes - footprints[game - stretch].heapKilobytes);
    std::ranges::sort(growths);
    return {growths[growths.size() / 2] * games / stretch, footprints.back().textures - footprints[1].textures};
}

} // namespace dozu
