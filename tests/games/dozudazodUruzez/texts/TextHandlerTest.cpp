/*
 * Checks the texts of all four languages and what TextHandler makes of them: dates in words and
 * numbers, trimmed lines and drawn images. The language comes from the shared ScreenMetrics::lang,
 * which the fixture sets to EN before and after each test. Dates are judged against a ManualClock
 * where "now" matters, and drawings by their size and the extent of their visible pixels.
 */
#include "games/dozudazodUruzez/texts/TextHandler.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/texts/TextTable.h"
#include "platform/overlay/Bitmap.h"
#include "platform/time/Clock.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace dozu {
namespace {

// The Z makes Qt read the moment as UTC; without it the result would depend on the time zone of
// the machine.
double utc(const QString& moment)
{
    return static_cast<double>(QDateTime::fromString(moment + 'Z', Qt::ISODate).toMSecsSinceEpoch());
}

class Texts : public testing::Test {
protected:
    Texts() { ScreenMetrics::lang = "EN"; }
    ~Texts() override { ScreenMetrics::lang = "EN"; }
};

TEST_F(Texts, EveryLanguageHasTheShapeOfTheEnglishTable)
{
    const TextTable english = TextTable::load("EN");
    for (const char* language : {"EN", "DE", "ES", "IT"}) {
        SCOPED_TRACE(language);
        const TextTable table = TextTable::load(language);
        EXPECT_EQ(table.texts.size(), 57);
        EXPECT_EQ(table.lists.size(), 70);
        // A key that the const English table lacks yields an empty list there, so a misnamed list
        // with entries fails here even though the total of 70 is right.
        for (const auto& [key, entries] : table.lists.asKeyValueRange())
            EXPECT_EQ(entries.size(), english.lists[key].size()) << key.toStdString();
        for (const auto& [key, text] : table.texts.asKeyValueRange()) {
            const bool isHelp = key == "helpIntro" || key == "helpMain" || key == "helpIngame";
            // Works both ways: a help text without the sign fails, and so does any other text with
            // it. The signs must also come in pairs.
            EXPECT_EQ(text.contains(u'∆'), isHelp) << key.toStdString();
            EXPECT_EQ(text.count(u'∆') % 2, 0) << key.toStdString();
        }
        EXPECT_TRUE(table.lists["import"][3].contains(table.lists["import"][2]));
    }
}

TEST_F(Texts, ClampsIndicesAndRejectsWrongKeys)
{
    // An index out of range is clamped, so 99 gives the last entry and -1 the first, whereas a
    // wrong key throws.
    EXPECT_EQ(TextHandler::text("finishedDialog", 2), "crossword");
    EXPECT_EQ(TextHandler::text("difficulties", 99), "Very Hard Puzzles");
    EXPECT_EQ(TextHandler::text("difficulties", -1), "Unrated");
    EXPECT_THROW(TextHandler::text("rating"), std::logic_error);
    EXPECT_THROW(TextHandler::list("Rating"), std::logic_error);
}

TEST_F(Texts, NamesTheDaysOfTheLastWeek)
{
    const ManualClock clock(utc("2023-03-15T00:05:00"));
    // "Yesterday" goes by the calendar: 23:58 is only seven minutes ago. Weekday names end at
    // exactly seven days, so 01:05 on the 8th is "Wednesday" but 00:05 gets the full date. So does
    // the present moment itself. The year loses its leading zero, 2005 becoming '5.
    const std::pair<const char*, const char*> cases[] = {
        {"2023-03-15T00:01:00", "Today"},
        {"2023-03-14T23:58:00", "Yesterday"},
        {"2023-03-12T10:00:00", "Sunday"},
        {"2023-03-08T01:05:00", "Wednesday"},
        {"2023-03-08T00:05:00", "Wednesday, 08. March '23"},
        {"2023-03-15T00:05:00", "Wednesday, 15. March '23"},
        {"2005-12-31T23:59:59", "Saturday, 31. December '5"},
    };
    for (const auto& [moment, text] : cases)
        EXPECT_EQ(TextHandler::makeDateString(utc(moment)).toStdString(), text);
    EXPECT_EQ(TextHandler::makeDateString(utc("2023-03-14T12:00:00"), false, true), "yesterday");
    EXPECT_EQ(TextHandler::makeDateString(std::nan("")), "Thursday, 01. January '70");
    // The value is far beyond any 64-bit integer, so only some text is expected, not a certain
    // date.
    EXPECT_FALSE(TextHandler::makeDateString(1e300, true).isEmpty());
}

TEST_F(Texts, WritesNumericDatesAsTheLanguageDoes)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"EN", "2023-02-07T00:30:00", "12:30 a.m. 2/7/23"}, {"EN", "2023-02-07T12:00:00", "12:00 p.m. 2/7/23"},
        {"EN", "2009-11-07T21:05:00", "09:05 p.m. 11/7/9"}, {"DE", "2023-02-07T00:30:00", "00:30 7.2.23"},
        {"ES", "2023-02-07T21:05:00", "21:05 7-2-23"},      {"IT", "2023-02-07T21:05:00", "21:05 7/2/23"},
    };
    for (const auto& [language, moment, text] : cases) {
        ScreenMetrics::lang = language;
        EXPECT_EQ(TextHandler::makeDateString(utc(moment), true).toStdString(), text);
        EXPECT_EQ(TextHandler::makeDateString(utc(moment), true, true, true), QString(text).section(' ', -1));
    }
}

TEST_F(Texts, TrimsAfterTheLastCharacterThatFits)
{
    // At size 20 a digit advances 11.1 units, and 12.1 with the letter spacing; the line starts at 2.
    const auto trimmed = [](const QString& text, double width) {
        // Five digits end at 2 + 5 * 12.1 = 62.5, which fits 64 but not 59; four end at 50.4. The
        // dots are not counted in the width. The first character stays even at width 0, and a
        // surrogate pair is never split.
        return TextHandler::trimString(false, 20, text, width).toStdString();
    };
    EXPECT_EQ(trimmed("12345", 64), "12345");
    EXPECT_EQ(trimmed("12345", 59), "1234...");
    EXPECT_EQ(trimmed("12345", 0), "1...");
    EXPECT_EQ(trimmed("😀2", 0), "😀...");
    EXPECT_EQ(trimmed("1", 0), "1");
    EXPECT_EQ(trimmed("", 0), "");
}

QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST_F(Texts, DrawsTextAtTwiceTheResolutionInsideAMargin)
{
    const TextHandler::Style style{20, 0x3F9DD9};
    const auto header = TextHandler::createHeaderText("12345", "Arial", style);
    // The line start of 2, five digits, five letter spacings and a margin of 10 on both sides make
    // about 82.6. In the image, at twice the scale, that margin is 20 pixels.
    EXPECT_NEAR(header->width(), 2 + 5 * 11.12 + 5 + 20, 1);
    EXPECT_EQ(header->width() * 2, header->image().width());
    EXPECT_TRUE(header->image().rect().adjusted(20, 20, -20, -20).contains(inkOf(header->image())));
    EXPECT_GT(inkOf(header->image()).width(), 100);

    const auto area = TextHandler::createTextArea("12345 12345", 100, "Arial", style, Qt::AlignHCenter, 4);
    EXPECT_EQ(area->width(), 120);
    // Two words do not fit into 100, so the area has one line more than the header: 23 for the
    // line and 4 for the spacing.
    EXPECT_NEAR(area->height() - header->height(), 23 + 4, 1.5);
    EXPECT_NEAR(inkOf(area->image()).center().x(), 120, 4);

    EXPECT_THROW(TextHandler::createHeaderText("", "Arial", style), std::invalid_argument);
    EXPECT_THROW(TextHandler::createTextArea("", 100, "Arial", style), std::invalid_argument);
}

} // namespace
} // namespace dozu
