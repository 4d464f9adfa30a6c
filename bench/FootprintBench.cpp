#include "Figure.h"
#include "support/app/Footprint.h"

namespace dozu {

MEASUREMENT(hundredGames)
{
    const Footprint growth = growthOverHundredGames();
    bench::report({.name = "100 games opened and left, steady growth of the heap",
                   .value = growth.heapKilobytes,
                   .unit = "KB",
                   .budget = 256});
    bench::report({.name = "100 games opened and left, more live textures",
                   .value = static_cast<double>(growth.textures),
                   .unit = "textures",
                   .budget = 0});
}

} // namespace dozu
