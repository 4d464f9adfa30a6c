#include "games/dozudazodUruzez/backend/protocol/Replies.h"

#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "platform/codec/DecodeError.h"
#include "support/stores/LongLists.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The puzzle XML of a grid of three by two with one word.
const QByteArray threeByTwo = R"(<dozudazodUruzez width="3" height="2"><across><word x="0" y="0" length="3">ABC</word>)"
                              "</across></dozudazodUruzez>";

/// The keys of a whole entry beyond those that no puzzle can do without.
const QByteArray restOfEntry =
    "&puzzle#solution=true&puzzle#title=T&puzzle#type=normal&puzzle#authorname=A&puzzle#difficulty=1"
    "&puzzle#thumbnail=000%C3%BC000&puzzle#avgRatingSum=0&puzzle#noComments=0&puzzle#noRatings=0"
    "&puzzle#downloadDate=1&puzzle#stars1=0&puzzle#stars2=0&puzzle#stars3=0&puzzle#stars4=0&puzzle#stars5=0"
    "&puzzle#prizeDrawId=0&provider#denotation=Ann&provider#providerSince=0&provider#sumRatings=0"
    "&provider#noRatings=0&provider#puzzlesProvidedNo=0&provider#numberOfSubscribers=0"
    "&provider#noPuzzlesPlayedWeekly=0&provider#noPuzzlesFinishedWeekly=0&provider#noPuzzlesNewLastWeek=0"
    "&provider#pictureId=0&provider#popularity=0&provider#lastPublication=0&provider#languages=EN"
    "&provider#numberOfPlayAllTime=0";

/// A whole entry, or one with only the keys that no puzzle can do without.
QByteArray puzzleEntry(int index, bool isWhole = true)
{
    return QByteArray("&puzzle#id=1#&puzzle#xml=" + threeByTwo +
                      "&puzzle#width=3&puzzle#height=2&puzzle#publishDate=5&provider#id=1" +
                      (isWhole ? restOfEntry : QByteArray()))
        .replace('#', QByteArray::number(index));
}

TEST(FormReply, ReadsEachKindOfValue)
{
    const FormReply form(
        "&a=x+y%26%C3%BC&twice=%25C3%25BC&wide=1%u00FC2ü3&empty=&yes=true&no=TRUE&n=-2.5&inf=inf&cut=%4\n");
    EXPECT_EQ(form.text("a"), "x y&ü");
    EXPECT_EQ(form.unescaped("twice"), "Ã¼");
    EXPECT_EQ(form.list("wide"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(form.text("cut"), "%4");
    EXPECT_TRUE(form.optionalText("empty").isNull());
    EXPECT_TRUE(form.flag("yes"));
    EXPECT_FALSE(form.flag("no"));
    EXPECT_EQ(form.number("n"), -2.5);
    EXPECT_EQ(form.number("empty"), 0);
    for (const char* key : {"N", "a", "inf"})
        EXPECT_EQ(form.number(key), std::nullopt) << key;
    EXPECT_THROW(FormReply("a=1&Service unavailable"), DecodeError);
}

TEST(Replies, CountsAreBoundedByWhatTheReplyHolds)
{
    const QByteArray ids = "&p0uzzle=4&p1uzzle=x&p2uzzle=6";
    EXPECT_THAT(reply::decodeCatalogue("puzzlesFoundNo=3" + ids).ids, ElementsAre(4, 6));
    EXPECT_THAT(reply::decodeCatalogue("puzzlesFoundNo=1" + ids).ids, ElementsAre(4));
    EXPECT_THAT(reply::decodeCatalogue("puzzlesFoundNo=-1" + ids).ids, IsEmpty());
    EXPECT_THAT(reply::decodeCatalogue(ids).ids, IsEmpty());
    EXPECT_EQ(reply::decodeProviders("providersFoundNo=2&provider0id=-1&provider1id=3").size(), 1U);
    EXPECT_EQ(reply::decodeScores("theID=t&cant=2000000000&name0=Ada").table.rows.size(), 1U);
    EXPECT_EQ(reply::decodeComments("puzzleId=1&cant=2000000000&comment0=Hi").comments.size(), 1U);
    EXPECT_EQ(reply::decodePuzzles(puzzleEntry(0) + puzzleEntry(1) + puzzleEntry(3)).entries.size(), 2U);
}

TEST(Replies, ListsAndCommentsAreCutWhereMoreWouldOnlyCostTime)
{
    constexpr qint64 overThousandConstructors = 100'000;
    const QByteArray constructors = sample::constructorList(overThousandConstructors);
    EXPECT_EQ(reply::decodeProviders(constructors).size(), 1000U);
    EXPECT_GT(reply::decodeProviderStatistics(constructors).size(), 1000U);

    constexpr qint64 overTwoHundredComments = 20'000;
    const auto comments = reply::decodeComments(sample::commentList(7, overTwoHundredComments)).comments;
    ASSERT_EQ(comments.size(), 193U);
    EXPECT_EQ(comments.back().name, "193. Ada");

    const reply::Comments longest = reply::decodeComments(sample::longCommentList(7, overTwoHundredComments, 2));
    ASSERT_EQ(longest.comments.size(), 2U);
    for (const PuzzleComment& comment : longest.comments) {
        EXPECT_EQ(comment.name.size(), 1003) << "with its number in front";
        for (const QString& text : {comment.text, comment.location, comment.answer})
            EXPECT_TRUE(text.size() == 1000 && text.startsWith("Lovely grid")) << text.size();
    }
}

TEST(Replies, APuzzleEntryThatMakesNoSenseIsLeftOutAndTheNextIsRead)
{
    const std::pair<QByteArray, QByteArray> damages[] = {
        {"0id=10", "0id=NaN"},
        {"0id=10", "0id=-10"},
        {"0id=10", "0id=1.5"},
        {"0id=10", "0id="},
        {"width=3", "breadth=3"},
        {"width=3", "width=0"},
        {"height=2", "height=256"},
        {"Date=5", "Day=5"},
        {"Date=5", "Date=1e300"},
        {threeByTwo, "<a><b></a>"},
        {threeByTwo, ""},
        {"provider0id", "other"},
        {threeByTwo, "<!DOCTYPE%20dozudazodUruzez>" + threeByTwo},
    };
    for (const auto& [good, bad] : damages) {
        const auto puzzles = reply::decodePuzzles(puzzleEntry(0).replace(good, bad) + puzzleEntry(1));
        ASSERT_EQ(puzzles.entries.size(), 1U) << good.constData() << " as " << bad.constData();
        EXPECT_EQ(puzzles.entries[0].puzzle.id, 11);
    }
}

TEST(Replies, WhatAPuzzleEntryLacksOrOverdoesIsMadeSafe)
{
    const auto puzzles = reply::decodePuzzles(
        puzzleEntry(0, false) + "&puzzle0difficulty=99&puzzle0thumbnail=01000&puzzle0prizeDrawId=4" + puzzleEntry(1));
    const auto& [puzzle, provider, draw] = puzzles.entries.at(0);
    EXPECT_EQ(puzzle.difficulty, 7);
    EXPECT_EQ(puzzle.thumbnail, QStringList({"010", "111"}));
    EXPECT_THAT(
        (std::array{puzzle.avgRating, puzzle.stars3, provider.popularity, provider.pictureId, draw.value().deadLine}),
        testing::Each(0));
}

TEST(Replies, AListThatHoldsFewerEntriesThanItAnnouncesWasCutAndFails)
{
    QByteArray catalogue = "language=EN&puzzlesFoundNo=48";
    for (int index = 0; index < 48; ++index)
        catalogue += QString("&p%1uzzle=%2").arg(index).arg(1000 + index).toUtf8();
    for (qsizetype length = 0; length < catalogue.size(); ++length) {
        const QByteArray cut = catalogue.left(length);
        try {
            const auto ids = reply::decodeCatalogue(cut).ids;
            // Where the last id is cut, nothing can tell.
            EXPECT_TRUE(ids.empty() || cut.contains("p47uzzle="))
                << ids.size() << " ids from " << cut.right(20).constData();
        } catch (const ForeignReply&) {
        }
    }
    EXPECT_EQ(reply::decodeCatalogue(catalogue).ids.size(), 48U);
    for (const char* providers : {"providersFoundNo=2&provider0id=3", "providersFoundNo=2000000000&provider0id=3",
                                  "providersFoundNo=2&provider0id=3&provider1id="})
        EXPECT_THROW(reply::decodeProviders(providers), ForeignReply) << providers;
}

TEST(Replies, ABatchCutAnywhereRefusesNoPuzzleAndTakesOnlyWholeOnes)
{
    const QByteArray batch = "language=EN" + puzzleEntry(0) + puzzleEntry(1);
    for (qsizetype length = 0; length <= batch.size(); ++length) {
        const QByteArray cut = batch.left(length);
        try {
            const auto puzzles = reply::decodePuzzles(cut);
            EXPECT_THAT(puzzles.refusedIds, IsEmpty()) << "cut after " << cut.right(30).constData();
            for (const auto& [puzzle, provider, draw] : puzzles.entries) {
                EXPECT_EQ(puzzle.title, "T") << "cut after " << cut.right(30).constData();
                EXPECT_EQ(provider.languages, "EN") << "cut after " << cut.right(30).constData();
            }
        } catch (const ForeignReply&) {
        }
    }
    EXPECT_EQ(reply::decodePuzzles(batch).entries.size(), 2U);

    // A whole entry that cannot be played is refused, also the last one.
    const auto refused = reply::decodePuzzles("language=EN" + puzzleEntry(0).replace(threeByTwo, "<a><b></a>"));
    EXPECT_THAT(refused.refusedIds, ElementsAre(10));
}

TEST(Replies, ScoreRowsHoldFaultsAndSecondsAndNamesAreNotUnescapedTwice)
{
    const QByteArray rows = "theID=t&cant=1&name0=100%2541&score0=9&time0=734ü3&timestampy0=55";
    const HighScoreTable without = reply::decodeScores(rows + "&position=-1&myName=Me").table;
    EXPECT_THAT(without.rows,
                ElementsAre(ScoreRow{.name = "100%41", .score = 9, .faults = 3, .seconds = 734, .timestamp = 55}));
    EXPECT_EQ(without.ownRow, std::nullopt);

    const HighScoreTable with =
        reply::decodeScores(rows + "&position=40&myName=Me&myScore=2&myTime=900&myTimestampy=6").table;
    EXPECT_EQ(with.position, 40);
    EXPECT_EQ(with.ownRow, (ScoreRow{.name = "Me", .score = 2, .faults = 0, .seconds = 900, .timestamp = 6}));
}

TEST(Replies, LeaveOutACharacterThatNoTextMayHoldAndReadTheRestAsWithoutIt)
{
    // Form-encoded as the body holds them; the texts that are unescaped once more were escaped before.
    const QByteArray entry =
        puzzleEntry(0)
            .replace("title=T", "title=A%00B%2500C%25uD800D%25uDC00%25uD800E%25uD83D%25uDE00")
            .replace("authorname=A", "authorname=A%25uFFFEB%25uFFFFC%01D%7FE%C2%85F%09G")
            .replace("denotation=Ann", "denotation=Ann%00e&provider0slogan=%25uD800Go%25uDE00")
            .replace("prizeDrawId=0", "prizeDrawId=7&prizeDraw0deadLine=1&prizeDraw0info=Win%00!")
            .replace(R"(length="3")", R"(info="He%252500l%2526#0;lo%00%2525uD83D%2525uDE00" length="3")") +
        "&puzzle0info=Mind%2500 the%0Agate";
    const auto puzzles = reply::decodePuzzles(entry);
    ASSERT_EQ(puzzles.entries.size(), 1U);
    const auto& [puzzle, provider, draw] = puzzles.entries[0];
    const QString clue = decodeXML(puzzle.xml).wordsAcross.at(0)->info();

    const auto comment = reply::decodeComments("puzzleId=1&cant=1&name0=Bo%00b&comment0=Hel%2500lo%25uDC00 there"
                                               "&location0=Ro%01me&answer0=Th%25uFFFFanks")
                             .comments.at(0);
    const ScoreRow score = reply::decodeScores("theID=t&cant=1&name0=A%00B%01C&score0=1").table.rows.at(0);

    const std::vector<std::pair<QString, QString>> texts{
        {puzzle.title, "ABCDE😀"},
        {puzzle.authorname, "ABCDEF\tG"},
        {puzzle.info, "Mind the\ngate"},
        {clue, "Hello😀"},
        {provider.denotation, "Anne"},
        {provider.slogan, "Go"},
        {draw.value().info, "Win!"},
        {comment.name + '|' + comment.text + '|' + comment.location + '|' + comment.answer,
         "1. Bob|Hello there|Rome|Thanks"},
        {score.name, "ABC"},
    };
    for (const auto& [stored, expected] : texts)
        EXPECT_EQ(stored.toStdString(), expected.toStdString());
}

} // namespace
} // namespace dozu
