/*
 * Keeps three minima in a store of its own for each mix of width, height, language and difficulty,
 * as an array in the order seconds, mistakes, hints.
 */
#include "games/dozudazodUruzez/board/rules/BestValues.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

#include <QJsonArray>

#include <algorithm>

namespace dozu {

namespace {

const QString key = QStringLiteral("state");

} // namespace

BestValues::BestValues(int width, int height, const QString& language, int difficulty)
    : m_store(ScreenMetrics::shareobjectprefix + QStringLiteral("%1x%2").arg(width).arg(height) + language +
              QString::number(difficulty))
{
}

std::optional<GameValues> BestValues::best() const
{
    // A missing or non-numeric entry reads as -1, and one such entry voids the whole record.
    const QJsonArray stored = m_store.value(key).toArray();
    const GameValues values{stored.at(0).toInt(-1), stored.at(1).toInt(-1), stored.at(2).toInt(-1)};
    if (std::min({values.seconds, values.mistakes, values.hints}) < 0)
        return {};
    return values;
}

void BestValues::record(const GameValues& game)
{
    // A first game is compared with itself. Stored 300, 2, 0 and a game of 250, 5, 1 give 250, 2,
    // 0.
    const GameValues before = best().value_or(game);
    m_store.setValue(key, QJsonArray{std::min(before.seconds, game.seconds), std::min(before.mistakes, game.mistakes),
                                     std::min(before.hints, game.hints)});
}

} // namespace dozu
