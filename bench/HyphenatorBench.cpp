/*
 * Times ten loads of the German hyphenation patterns, each into a new Hyphenator, and reports the
 * slowest as the 100th percentile.
 */
#include "Figure.h"
#include "common/hyphenator/Hyphenator.h"

namespace dozu {

MEASUREMENT(hyphenationPatterns)
{
    const auto samples = bench::sampleMilliseconds(10, [] { Hyphenator().loadTable("DE"); });
    bench::report({.name = "Loading the German hyphenation patterns, slowest",
                   .value = bench::percentile(samples, 100),
                   .unit = "ms",
                   .budget = 50});
}

} // namespace dozu
