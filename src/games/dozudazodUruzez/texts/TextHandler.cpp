/*
 * Looks up fixed texts by key and formats dates, shortened strings and text bitmaps. Lookups go
 * through `table()`, which picks the table of the current `ScreenMetrics::lang`, so a change of
 * language takes effect at the next call. Date wording draws on the same tables, while the two
 * bitmap makers set up a label and share `bitmapOf` for measuring and drawing.
 */
#include "games/dozudazodUruzez/texts/TextHandler.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/texts/TextTable.h"
#include "platform/events/Lifetime.h"
#include "platform/overlay/Bitmap.h"
#include "platform/overlay/Label.h"
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QTransform>

#include <cmath>
#include <map>
#include <stdexcept>

namespace dozu {
namespace {

constexpr int daysPerWeek = 7;
constexpr double millisecondsPerDay = 24 * 60 * 60 * 1000;

// Loads the table of a language at its first use and keeps it. Adding another language moves no
// map entry, so references to texts already handed out stay valid.
const TextTable& table()
{
    static ClassWide<std::map<QString, TextTable>> tables;
    auto found = tables->find(ScreenMetrics::lang);
    if (found == tables->end())
        found = tables->emplace(ScreenMetrics::lang, TextTable::load(ScreenMetrics::lang)).first;
    return found->second;
}

template <typename Value>
const Value& entryOf(const QHash<QString, Value>& entries, const QString& key)
{
    const auto found = entries.constFind(key);
    if (found == entries.cend())
        throw std::logic_error("There is no text of that shape under the key " + key.toStdString());
    return *found;
}

/// Stamps come from outside: one that is no number counts as the epoch, and the others stay within the calendar.
QDateTime utcMoment(double milliseconds)
{
    constexpr double limit = 8.64e15;
    // NaN is tested first because `std::clamp` would pass it through, and converting it to an
    // integer is undefined. The limit is 100 million days either side of the epoch.
    const double stamp = std::isnan(milliseconds) ? 0 : std::clamp(milliseconds, -limit, limit);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(stamp), Qt::UTC);
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

// The number is not padded: 2015 gives "15" and 2009 gives "9".
QString shortYear(QDate date)
{
    return QString::number(date.year() % 100);
}

QString dateInWords(double milliseconds, bool inmiddleSentence)
{
    const QDate date = utcMoment(milliseconds).date();
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0 and the list of days
    // has to start with it.
    const QString& weekday = TextHandler::text("day", date.dayOfWeek() % daysPerWeek);
    const double now = Clock::now();
    // Both bounds are exclusive, so a future stamp, or one equal to now, gets the full date.
    if (milliseconds > now - daysPerWeek * millisecondsPerDay && milliseconds < now) {
        // Counts calendar days in UTC, not spans of 24 hours: a stamp of 23:00 seen at 01:00 is
        // two hours old but counts as yesterday.
        const qint64 daysAgo = date.daysTo(utcMoment(now).date());
        return daysAgo > 1 ? weekday
                           : TextHandler::text(daysAgo == 0 ? "today" : "yesterday", inmiddleSentence ? 1 : 0);
    }
    return weekday + ", " + twoDigits(date.day()) + ". " + TextHandler::text("month", date.month() - 1) + " '" +
           shortYear(date);
}

QString numericDate(QDate date)
{
    static const QHash<QString, QString> patterns{{"DE", "%1.%2.%3"}, {"ES", "%1-%2-%3"}, {"IT", "%1/%2/%3"}};
    // `arg` fills the lowest remaining number first, so day, month and year go in that order
    // whatever the pattern. 5 March 2024 becomes "5.3.24" for DE and "3/5/24" by the default.
    return patterns.value(ScreenMetrics::lang, "%2/%1/%3").arg(date.day()).arg(date.month()).arg(shortYear(date));
}

QString timeOfDay(QTime time)
{
    constexpr int noon = 12;
    const QString minutes = ':' + twoDigits(time.minute());
    if (ScreenMetrics::lang != "EN")
        return twoDigits(time.hour()) + minutes;
    // In English 00:05 becomes "12:05 a.m.", 12:30 "12:30 p.m." and 15:07 "03:07 p.m.".
    const int hour = time.hour() % noon;
    return twoDigits(hour == 0 ? noon : hour) + minutes + (time.hour() < noon ? " a.m." : " p.m.");
}

QRectF lastCharacterBox(const Label& label)
{
    // Walks back from the end past characters that have no box. An empty text never enters the
    // loop and reaches the throw.
    for (auto index = static_cast<int>(label.text().size()); index-- > 0;) {
        if (const auto box = label.characterBox(index))
            return *box;
    }
    throw std::invalid_argument("embeded font error!");
}

/// The label in a field of `width` that ends just below its last line.
std::shared_ptr<Bitmap> bitmapOf(const Label& label, double width)
{
    constexpr double spaceBelow = 7;
    constexpr double margin = 10;
    constexpr double resolution = 2;
    const auto pixels = [](double side) { return static_cast<int>(resolution * (side + 2 * margin)); };

    QImage image = transparentBitmap({pixels(width), pixels(lastCharacterBox(label).bottom() + spaceBelow)});
    // The translation applies before the scaling, so the margin is in label units: 10 units become
    // 20 pixels. That matches `pixels`, which makes a width of 100 into 2 * (100 + 20) = 240.
    drawInto(image, label, QTransform::fromScale(resolution, resolution).translate(margin, margin));
    auto bitmap = std::make_shared<Bitmap>(std::move(image));
    bitmap->setScale(1 / resolution);
    return bitmap;
}

} // namespace

TextHandler::TextHandler()
{
    // Loads the texts now, so that the first lookup need not read the file.
    table();
}

const QString& TextHandler::text(const QString& key)
{
    return entryOf(table().texts, key);
}

const QStringList& TextHandler::list(const QString& key)
{
    return entryOf(table().lists, key);
}

const QString& TextHandler::text(const QString& key, int index)
{
    const QStringList& entries = list(key);
    // In a list of 7, index 9 gives entry 6 and index -1 gives entry 0. The list must have an
    // entry for the clamp to have a valid range.
    return entries.at(std::clamp<qsizetype>(index, 0, entries.size() - 1));
}

QString TextHandler::makeDateString(double milliseconds, bool isDetailed, bool inmiddleSentence, bool semiDetailed)
{
    // `semiDetailed` wins when both flags are set, and `inmiddleSentence` matters only for dates
    // in words.
    if (!isDetailed && !semiDetailed)
        return dateInWords(milliseconds, inmiddleSentence);
    const QDateTime moment = utcMoment(milliseconds);
    const QString date = numericDate(moment.date());
    return semiDetailed ? date : timeOfDay(moment.time()) + ' ' + date;
}

QString TextHandler::trimString(bool bold, double size, const QString& string, double maxWidth)
{
    const Label label(string, {.size = size, .bold = bold, .letterSpacing = 1});
    const auto fits = [&](qsizetype length) {
        const auto box = label.characterBox(static_cast<int>(length - 1));
        return box && box->right() <= maxWidth;
    };

    qsizetype length = string.size();
    // The whole string is laid out once, and a beginning is measured by the right edge of its last
    // character. A character without a box counts as not fitting. At least one character is kept,
    // and the dots are not part of the measured width.
    while (length > 1 && !fits(length))
        --length;
    // A cut between the halves of a surrogate pair would leave a broken character, so the second
    // half is taken in as well.
    if (length < string.size() && string[length].isLowSurrogate())
        ++length;
    return length == string.size() ? string : string.left(length) + "...";
}

std::shared_ptr<Bitmap> TextHandler::createHeaderText(const QString& text, const QString& fontName, Style style,
                                                      bool bold)
{
    constexpr double spaceBehind = 5;
    const Label label(text,
                      {.face = bold ? "Arial Bold" : fontName, .size = style.size, .color = style.color, .bold = bold});
    return bitmapOf(label, lastCharacterBox(label).right() + spaceBehind);
}

std::shared_ptr<Bitmap> TextHandler::createTextArea(const QString& text, double width, const QString& fontName,
                                                    Style style, Qt::Alignment align, double addLineHeight)
{
    Label label(text,
                {.face = fontName, .size = style.size, .color = style.color, .align = align, .leading = addLineHeight});
    // Width and wrapping must be set before `bitmapOf`, which takes the image height from where
    // the last character then lies.
    label.setWidth(width);
    label.setWordWrap(true);
    return bitmapOf(label, width);
}

} // namespace dozu
