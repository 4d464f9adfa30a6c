/*
 * Checks the detail and help lists: basic information, grid preview, prize draw, comments and
 * score tables. Some tests run the whole app and scroll to a title before reading the texts around
 * it, while others set up a single element and read its children. Scores pass from a canned
 * backend reply, built by scoresReply(), through the table element to ranking(), which turns the
 * rows into short strings. Replies arrive once the app has settled, so the loading text can be
 * checked before that.
 */
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/GridThumbnail.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementComment.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementTopInfo.h"
#include "games/dozudazodUruzez/listScreen/elements/info/PlayTime.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresInfo.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresRow.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "support/app/DetailLists.h"
#include "support/app/ShownTexts.h"
#include "support/app/Solver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr double listWidth = 676;

/// A reply with `count` entries "Player n", who took n minutes, and the user at `position`.
QByteArray scoresReply(int count, int position)
{
    QString reply = QString("theID=hiscorenohint7&cant=%1&position=%2").arg(count).arg(position);
    // The position counts from 0, and a negative one leaves the user's own fields out. The encoded
    // ü parts the time from a second number, so 754 and 2 appear as "12:34" and "2".
    if (position >= 0)
        reply += "&myName=Me&myScore=5&myTime=754%C3%BC2&myTimestampy=1700000000000";
    for (int n = 1; n <= count; ++n) {
        // The # marks are filled by replace(), since arg() would take the %20 of the encoded space
        // for a place marker. Field numbers start at 0, so "Player 1" is name0.
        reply += QString("&name#=Player%20" + QString::number(n) + "&score#=9&time#=" + QString::number(60 * n) +
                         "%C3%BC0&timestampy#=1700000000000")
                     .replace('#', QString::number(n - 1));
    }
    return reply.toUtf8();
}

/// Each row as its rank and name, behind "*" on the user's band and "-" on the grey one.
QStringList ranking(const Sprite& table)
{
    QStringList rows;
    for (const DisplayObjectPtr& child : table.children()) {
        const auto* row = dynamic_cast<const ListElementScoresRow*>(child.get());
        // The table has other children besides its rows, such as its message texts.
        if (!row)
            continue;
        const auto hasBand = [&](QRgb color) {
            return std::ranges::any_of(row->children(), [&](const DisplayObjectPtr& part) {
                const auto* quad = dynamic_cast<const Quad*>(part.get());
                // A band that is present but hidden does not count.
                return quad && quad->isVisible() && quad->color() == color;
            });
        };
        rows << (hasBand(0xFBCC4E) ? "*" : hasBand(0xE3E3E3) ? "-" : "") + shownTexts(*row).mid(0, 2).join(' ');
    }
    return rows;
}

// 3725 s is 1 h, 2 min and 5 s, or 62:05 when written without hours. Hours are not padded and
// minutes do not wrap at 60; negative and unset times are written as zero.
TEST(PlayTime, IsWrittenWithoutCuttingHoursOrMinutes)
{
    const std::tuple<double, const char*, const char*> cases[]{
        {0, "0:00:00", "00:00"},       {59, "0:00:59", "00:59"}, {3725, "1:02:05", "62:05"},
        {36000, "10:00:00", "600:00"}, {-5, "0:00:00", "00:00"}, {unset, "0:00:00", "00:00"},
    };
    for (const auto& [seconds, hours, minutes] : cases) {
        EXPECT_EQ(hoursText(seconds), hours);
        EXPECT_EQ(minutesText(seconds), minutes);
    }
}

TEST(Details, TheBasicInformationAndThePreviewFollowTheGame)
{
    AppDriver app;
    PuzzleFields fields = sample::puzzleFields(-4);
    fields.imported = true;
    fields.difficulty = 4;
    const auto puzzle = app.addPuzzle(fields);
    const auto basics = [&] { return shownTexts(enclosing<info::ListElementTopInfo>(scrollTo(app, "Title"))); };
    const auto preview = [&] {
        // Scrolling to the same title before every picture puts the thumbnail on screen and makes
        // the pictures comparable.
        scrollTo(app, "Difficulty");
        return app.screenshot().copy(app.find<GridThumbnail>()->boundsIn(nullptr).toRect());
    };

    openDetails(app, puzzle);
    EXPECT_THAT(basics(), ElementsAre("Title", "Puzzle -4", "Constructor(s)", "Ada", "Publishing Date",
                                      "Wednesday, 01. March '23", "Grid Preview", "Difficulty", "Moderate Puzzle",
                                      "Size", "3x3", "Time Spent", "0:00:00", "Complete", "0%"));
    const QImage blank = preview();
    // Opening the details of this imported puzzle sends no request for scores.
    EXPECT_TRUE(app.backend().requests("readscore").empty());

    app.play(puzzle);
    Solver solver(app);
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    solver.tapKeys("CAT");
    app.controller().gotoInfoScreen();
    app.advance(1000);
    // Three letters in a 3x3 grid fill 3 of 9 squares, hence 33%.
    EXPECT_EQ(basics().last(), "33%");
    const QImage played = preview();
    EXPECT_NE(played, blank);

    app.loseContext();
    app.advance(50);
    // The preview has to be drawn anew after the context is lost, and must match the earlier
    // picture pixel for pixel.
    EXPECT_EQ(preview(), played);
}

TEST(Details, APrizeDrawAndTheCommentsComeFromTheBackend)
{
    AppDriver app;
    const auto prizePuzzle = app.download(108);
    openDetails(app, prizePuzzle);
    EXPECT_THAT(shownTexts(*enclosing<Block>(scrollTo(app, "Deadline")).parent()),
                ElementsAre("Deadline", "Thursday, 25. January '24", "Info", prizePuzzle->prizedraw()->info()));

    // The comment is found by its numbered heading, and the place of its writer must stand in the
    // same element.
    openDetails(app, app.download(101));
    EXPECT_THAT(shownTexts(enclosing<ListElementComment>(scrollTo(app, "2. Tobias"))), Contains("Leeds, England"));
}

TEST(Details, ACommentShowsItsAnswerAndIsReplacedAtOnce)
{
    AppDriver app;
    ABasicInfoObject item{.type = ABasicInfoObject::Type::Comment,
                          .data = {"1. Wren", "Lovely!", 1'700'000'000'000, "Dunedin", "Thank you."},
                          .puzzle = sample::puzzle(sample::puzzleFields(7))};
    const auto block = std::make_shared<ListElementComment>();
    block->setmeup(listWidth, item);
    EXPECT_THAT(shownTexts(*block),
                ElementsAre("10:13 p.m. 11/14/23", "1. Wren", "Dunedin", "Lovely!", "▪ Ada", "Thank you."));
    const double answeredHeight = block->height();

    const auto parts = block->children();
    block->setmeup(listWidth, item);
    // The lists hold pointers, so equality means that a second set-up with the same item keeps the
    // very same children instead of building new ones.
    EXPECT_EQ(block->children(), parts);

    // These three values stand for a missing answer. Both the answer and the "▪ Ada" line above it
    // must then vanish, and nothing of the previous comment may stay behind.
    for (const char* noAnswer : {"null", "x", ""}) {
        item.data = {"1. Oskar", "Hard.", 1'700'000'000'000, "Oslo", noAnswer};
        block->setmeup(listWidth, item);
        EXPECT_THAT(shownTexts(*block).mid(1), ElementsAre("1. Oskar", "Oslo", "Hard.")) << noAnswer;
        EXPECT_LT(block->height(), answeredHeight);
    }
}

TEST(Details, AScoreTableMarksTheUsersEntryWhereverItRanks)
{
    AppDriver app;
    const ABasicInfoObject item{.type = ABasicInfoObject::Type::Score1,
                                .puzzle = sample::puzzle(sample::puzzleFields(7))};
    const auto tableOf = [&](int count, int position) {
        app.backend().answerWith("readscore", scoresReply(count, position), 1);
        const auto table = std::make_shared<ListElementScoresInfo>(app.controller());
        table->setmeup(listWidth, item);
        // The request is under way after setmeup(), so the loading text shows until settle() lets
        // the reply arrive.
        EXPECT_THAT(shownTexts(*table), Contains("Loading data..."));
        app.settle();
        EXPECT_THAT(shownTexts(*table), Not(Contains("Loading data...")));
        return table;
    };

    EXPECT_THAT(ranking(*tableOf(3, -1)), ElementsAre("1 Player 1", "-2 Player 2", "3 Player 3"));
    // The user's entry takes the place of the one at its position: index 1 is rank 2, where "Me"
    // replaces "Player 2" and the user's band replaces the grey one.
    EXPECT_THAT(ranking(*tableOf(3, 1)), ElementsAre("1 Player 1", "*2 Me", "3 Player 3"));
    // Position 5 lies beyond the two entries, so the user's row is added at the end with its true
    // rank, 6.
    EXPECT_THAT(ranking(*tableOf(2, 5)), ElementsAre("1 Player 1", "-2 Player 2", "*6 Me"));
    const auto full = tableOf(12, 41);
    // With 12 entries and position 41 the table has ten rows: ranks 1 to 9, then the user as 42 in
    // the last one.
    EXPECT_THAT(ranking(*full).mid(8), ElementsAre("9 Player 9", "*42 Me"));
    EXPECT_THAT(shownTexts(*full).last(3), ElementsAre("12:34", "2", "11/14/23"));
    EXPECT_EQ(shownTexts(*tableOf(0, -1)).last(), "There are no scores for this puzzle yet.");
}

// A failure is remembered for thirty seconds. Within that time the table repeats its message
// without asking the backend, even if the backend works again; after it, reopening sends a new
// request.
TEST(Details, AFailedScoreRequestSaysSoAndIsRepeatedOnlyAfterThirtySeconds)
{
    AppDriver app;
    const auto puzzle = app.download(101);
    const auto reopenedTable = [&] {
        // Cleared on every reopening, so that a later check sees the requests of the latest one
        // alone.
        app.backend().clearRequests();
        openDetails(app, puzzle);
        app.settle();
        return shownTexts(enclosing<ListElementScoresInfo>(scrollTo(app, "Scores Without Hints")));
    };

    app.backend().fail("readscore");
    EXPECT_EQ(reopenedTable().last(), "Server unreachable");
    app.backend().recover();
    EXPECT_EQ(reopenedTable().last(), "Server unreachable");
    EXPECT_TRUE(app.backend().requests("readscore").empty());

    app.advance(30'000);
    EXPECT_THAT(reopenedTable(), Contains("10"));

    // The list has made room for the rows.
    scrollTo(app, "Scores With Hints");
    const auto tables = app.findAll<ListElementScoresInfo>();
    ASSERT_EQ(tables.size(), 2U);
    // The tables are told apart by their place on screen, so the order in which findAll() returns
    // them does not matter.
    const auto [upper, lower] =
        std::ranges::minmax(tables, {}, [](auto* table) { return table->localToGlobal({}).y(); });
    // The bottom edge of the upper table has to meet the top of the lower one. A list that kept
    // the height from before the rows arrived would let them overlap.
    EXPECT_NEAR(upper->localToGlobal({0, upper->height()}).y(), lower->localToGlobal({}).y(), 3);
}

TEST(Help, ShowsEachPageUnderItsHeader)
{
    AppDriver app;
    app.controller().listview()->setStatus(ListScreenMode::Help);
    const std::pair<const char*, const char*> pages[]{{"Main Screen", "helpMain"}, {"Within the Game", "helpIngame"}};
    for (const auto& [header, key] : pages) {
        // The header's place is read after scrolling and the list is not moved again before the
        // text is measured, so both belong to the same scroll position.
        const double headerY = AppDriver::centreOf(scrollTo(app, header)).y();
        const auto fields = app.findAll<TextField>();
        const auto page = std::ranges::find(fields, TextHandler::text(key), &TextField::text);
        ASSERT_NE(page, fields.end()) << key;
        // The distance is 40 design units, converted to screen units by at(), with a tolerance of
        // 5.
        EXPECT_NEAR((*page)->localToGlobal({}).y() - headerY, AppDriver::at(0, 40).y(), 5) << key;
    }
}

} // namespace
} // namespace dozu
