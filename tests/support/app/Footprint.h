#pragma once

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "platform/gpu/Texture.h"
#include "support/app/AppDriver.h"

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

/// How much opening, drawing and leaving games adds, once the first few have filled the caches.
inline Footprint growthOverGames(int games)
{
    constexpr int warmUpGames = 6;
    AppDriver app({.screen = {{900, 1200}, 150}});
    const std::array puzzles{app.download(105), app.download(104)};
    const auto footprintAfter = [&](int count) {
        for (int game = 0; game < count; ++game) {
            app.play(puzzles.at(game % puzzles.size()));
            app.controller().searchTable()->select(QPoint(1, 0));
            app.controller().searchTable()->charInput("X");
            app.surface().drawIfChanged();
            app.choose("back");
            app.backend().clearRequests();
            app.surface().drawIfChanged();
        }
        return Footprint::now();
    };
    const Footprint before = footprintAfter(warmUpGames);
    const Footprint after = footprintAfter(games);
    return {after.heapKilobytes - before.heapKilobytes, after.textures - before.textures};
}

} // namespace dozu
