/*
 * Builds the short texts of the list rows from the values of puzzles, prize draws and
 * constructors, with the words looked up through TextHandler. Counts and times pass through one
 * helper that makes whole numbers of them, and the completion rate uses the shared mean. Nothing
 * is kept between calls, but the draw text depends on the clock.
 */
#include "games/dozudazodUruzez/listScreen/elements/RowTexts.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Clock.h"

#include <QDateTime>

namespace dozu::rows {
namespace {

QString whole(double number)
{
    // Floors, so 59.9 reads "59"; NaN and infinity read "0".
    return QString::number(std::isfinite(number) ? std::floor(number) : 0, 'f', 0);
}

QString twoDigits(double number)
{
    // Pads but never cuts: 7 reads "07", while 125 stays "125".
    return whole(number).rightJustified(2, u'0');
}

} // namespace

QString authorText(const APuzzleObject& puzzle)
{
    const QString& imported = TextHandler::text("import", 2);
    return puzzle.sourceName().contains(imported) ? imported + " / " + puzzle.authorname() : puzzle.authorname();
}

QString progressText(const APuzzleObject& puzzle)
{
    constexpr double secondsPerMinute = 60;
    // For 425 seconds, 425 / 60 floors to 7 and the remainder is 5, hence "07:05". Minutes run on
    // past 59, as there are no hours.
    return QString("%1:%2, %3% %4")
        .arg(twoDigits(puzzle._time() / secondsPerMinute), twoDigits(std::fmod(puzzle._time(), secondsPerMinute)),
             whole(roundHalfUp(puzzle._finishedPercent())), TextHandler::text("percentcompl"));
}

QString ratingText(const APuzzleObject& puzzle)
{
    return QString("%1 (%2 %3, %4 %5)")
        .arg(TextHandler::text("Rating"), whole(puzzle.noRatings()), TextHandler::text("voters"),
             whole(puzzle.noComments()), TextHandler::text("comments"));
}

QString prizedrawText(const APrizedrawObject& draw)
{
    const QDateTime midnight = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Clock::now())).date().startOfDay();
    const QStringList& words = TextHandler::list("submitforprizes");
    const QString date = TextHandler::makeDateString(draw.deadLine(), false, true, true);
    // Compared with the start of today, not with the present moment: a deadline at 10:00 still
    // reads as open at 18:00 that day.
    if (draw.deadLine() > static_cast<double>(midnight.toMSecsSinceEpoch()))
        return words[0] + u' ' + date + u' ' + words[1];
    return words[2] + u' ' + date;
}

QString completionText(const PuzzleProvider& provider)
{
    return meanText(100 * provider.noPuzzlesFinishedWeekly(), provider.noPuzzlesPlayedWeekly()) + "% " +
           TextHandler::text("completionRate");
}

QString ratingText(const PuzzleProvider& provider)
{
    return QString("%1 (%2 %3)")
        .arg(TextHandler::text("Rating"), whole(provider.noRatings()), TextHandler::text("puzzlesinvolved"));
}

QString meanText(double sum, double count)
{
    // For 200 / 3 this is 666.67, rounded to 667 and shown as "66.7". A count of 0 gives NaN or
    // infinity, which ends as 0.
    const double tenths = roundHalfUp(10 * sum / count);
    return QString::number(std::isfinite(tenths) ? tenths / 10 : 0);
}

} // namespace dozu::rows
