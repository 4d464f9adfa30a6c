/*
 * Draws numbers from one generator, securely seeded on first use.
 */
#include "platform/time/Random.h"

#include <QRandomGenerator>

#include <array>

namespace dozu {
namespace {

QRandomGenerator& generator()
{
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace

double Random::next()
{
    return generator().generateDouble();
}

void Random::seed(std::uint64_t seed)
{
    // Both halves go in, low one first, so seeds that differ only above bit 31 still differ.
    const std::array halves{static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    generator() = QRandomGenerator(halves.data(), halves.size());
}

} // namespace dozu
