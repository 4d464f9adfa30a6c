/*
 * Checks the wording of list rows: progress, averages, completion rates and the deadline of a
 * prize draw. Sample objects go straight into the rows functions, with the language fixed to
 * English beforehand because the expected texts are English.
 */
#include "games/dozudazodUruzez/listScreen/elements/RowTexts.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "support/device/DeviceDriver.h"
#include "support/stores/SamplePuzzles.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace dozu {
namespace {

class RowTextsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ScreenMetrics::chooseLanguage("en"); }

    DeviceDriver m_device;
    TextHandler m_texts;
};

TEST_F(RowTextsTest, NumbersAreRoundedAndPadded)
{
    const auto progress = [](double time, double percent) {
        return rows::progressText(*sample::puzzle({.time = time, .finishedPercent = percent}));
    };
    // Seconds are cut and percentages rounded: 59.9 s gives 00:59, while 99.6 gives 100%. Minutes
    // run on past the hour, so 6005 s is 100:05.
    EXPECT_EQ(progress(425, 43.4), "07:05, 43% completed");
    EXPECT_EQ(progress(6005, 99.6), "100:05, 100% completed");
    EXPECT_EQ(progress(59.9, 0), "00:59, 0% completed");

    EXPECT_EQ(rows::meanText(37, 10), "3.7");
    EXPECT_EQ(rows::meanText(50, 10), "5");
    // 249 / 100 is 2.49 and rounds to 2.5, whereas a whole mean such as 50 / 10 loses its decimal.
    EXPECT_EQ(rows::meanText(249, 100), "2.5");
    EXPECT_EQ(rows::completionText(*sample::provider({.noPuzzlesPlayedWeekly = 3, .noPuzzlesFinishedWeekly = 2})),
              "66.7% Completion Rate");
}

TEST_F(RowTextsTest, APrizeDrawIsOpenThroughItsLastDay)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Clock::now())).date();
    const auto text = [&](qint64 afterMidnight) {
        APrizedrawObject draw;
        draw.init({.deadLine = static_cast<double>(today.startOfDay().toMSecsSinceEpoch() + afterMidnight)});
        return rows::prizedrawText(draw);
    };
    // One millisecond past today's midnight is still open; a deadline at that midnight itself has
    // ended.
    EXPECT_TRUE(text(1).startsWith("Submit by 1/"));
    EXPECT_TRUE(text(1).endsWith("/24 to win great prizes"));
    EXPECT_TRUE(text(0).startsWith("The contest ended on 1/"));
}

} // namespace
} // namespace dozu
