/*
 * Checks the rules behind the dialogs that need no running app: splitting keywords, judging email
 * addresses and selecting days.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/CalendarMonth.h"
#include "games/dozudazodUruzez/listScreen/dialogs/KeywordDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/PrizedrawDialog.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(KeywordDialog, SplitsAtCommasAndDropsBlankPieces)
{
    // Only one leading space goes, so "  two" keeps one.
    EXPECT_THAT(KeywordDialog::splitKeywords(",Sunday Best, ÄPFEL\n,, ,    ,  two"),
                testing::ElementsAre("sunday best", "äpfel", " two"));
}

TEST(PrizedrawDialog, AcceptsOrdinaryEmailAddresses)
{
    // The match is tied to the start of the text but not to its end.
    for (const char* valid : {"a@me.example", "a+b@mail.example", "a@cs.school.example", "A.B@X.ORG and more"})
        EXPECT_TRUE(PrizedrawDialog::isValidEmail(valid)) << valid;
    for (const char* invalid : {"", " a@me.example", "a@example", "@me.example", "a@-me.example", "a@me.x"})
        EXPECT_FALSE(PrizedrawDialog::isValidEmail(invalid)) << invalid;
}

TEST(CalendarMonth, StartsItsWeeksOnSunday)
{
    // The grid has 42 cells, 0 to 41. 1 January 2022 is a Saturday, so its first row begins six
    // days earlier.
    EXPECT_EQ(CalendarMonth({2015, 2, 17}).dateOf(0), QDate(2015, 2, 1));
    EXPECT_EQ(CalendarMonth({2015, 2, 17}).dateOf(41), QDate(2015, 3, 14));
    EXPECT_EQ(CalendarMonth({2022, 1, 1}).dateOf(0), QDate(2021, 12, 26));
}

// Touching 5 moves the start, so 15 moves the start again and not the end. Touching the same cell
// twice shrinks the range to that day.
TEST(CalendarMonth, MovesTheEndThatWasMovedLast)
{
    CalendarMonth month({2024, 1, 1});
    const std::vector<std::pair<int, CalendarMonth::Range>> touches{{10, {10, 10}}, {20, {10, 20}}, {17, {10, 17}},
                                                                    {20, {10, 20}}, {5, {5, 20}},   {15, {15, 20}},
                                                                    {15, {15, 15}}, {18, {15, 18}}, {18, {18, 18}}};
    for (const auto& [cell, range] : touches) {
        month.touchdown(cell);
        EXPECT_EQ(month.selection(), range) << cell;
    }
}

} // namespace
} // namespace dozu
