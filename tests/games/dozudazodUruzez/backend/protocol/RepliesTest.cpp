/*
 * Feeds form-encoded bodies to FormReply and the decoders built on it, and checks what they take,
 * skip or refuse. FormReply splits a body into keys and values, and a decoder gathers numbered
 * keys such as puzzle0id into entries. A bare QByteArray counts as a body whose end is sure. With
 * mayBeCut, what belongs to the end of the body is in doubt and reading it throws CutReply, unless
 * earlierDoubt shows that the reply before ended with the same pair. Many tests cut a body at
 * fixed byte positions, so those lengths must change along with its text.
 */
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
    // The replacement runs over keys and values alike: index 0 gives puzzle0id=10 and index 1
    // gives puzzle1id=11, by which tests tell the entries apart. The XML is already in place by
    // then, so it must hold no # of its own; a text that needs one has to be put into the finished
    // entry. The leading ampersand lets entries be joined as they are.
    return QByteArray("&puzzle#id=1#&puzzle#xml=" + threeByTwo +
                      "&puzzle#width=3&puzzle#height=2&puzzle#publishDate=5&provider#id=1" +
                      (isWhole ? restOfEntry : QByteArray()))
        .replace('#', QByteArray::number(index));
}

TEST(FormReply, ReadsEachKindOfValue)
{
    // In the first pair + becomes a space and %26%C3%BC becomes &ü. The escape that breaks off,
    // %4, stays as it is, and the line break at the end of the body is not part of the last value.
    const FormReply form(
        "&a=x+y%26%C3%BC&twice=%25C3%25BC&wide=1%u00FC2ü3&empty=&yes=true&no=TRUE&n=-2.5&inf=inf&cut=%4\n");
    EXPECT_EQ(form.text("a"), "x y&ü");
    // The form decoding leaves %C3%BC, and the second pass turns each escape into one character.
    // That gives two characters, not the ü that the two bytes would mean in UTF-8.
    EXPECT_EQ(form.unescaped("twice"), "Ã¼");
    // The list splits at ü in either spelling, as the escape %u00FC and as the bare letter.
    EXPECT_EQ(form.list("wide"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(form.text("cut"), "%4");
    // An empty value is no text at all here, yet number reads the same value as 0 below.
    EXPECT_TRUE(form.optionalText("empty").isNull());
    EXPECT_TRUE(form.flag("yes"));
    EXPECT_FALSE(form.flag("no"));
    EXPECT_EQ(form.number("n"), -2.5);
    EXPECT_EQ(form.number("empty"), 0);
    // No number comes from a key that is absent, as N is because keys keep their case, from a
    // text, or from a value that is not finite.
    for (const char* key : {"N", "a", "inf"})
        EXPECT_EQ(form.number(key), std::nullopt) << key;
    // A part without an equals sign makes the whole body fail, even behind a good pair, so an
    // error page is not read as a reply with little in it.
    EXPECT_THROW(FormReply("a=1&Service unavailable"), DecodeError);
}

TEST(Replies, CountsAreBoundedByWhatTheReplyHolds)
{
    // The count limits how many indexes are looked at, and an id that is no number is passed over.
    // So a count of 3 gives 4 and 6, a count of 1 gives 4 alone, and a negative or absent count
    // gives nothing.
    const QByteArray ids = "&p0uzzle=4&p1uzzle=x&p2uzzle=6";
    EXPECT_THAT(reply::decodeCatalogue("puzzlesFoundNo=3" + ids).ids, ElementsAre(4, 6));
    EXPECT_THAT(reply::decodeCatalogue("puzzlesFoundNo=1" + ids).ids, ElementsAre(4));
    EXPECT_THAT(reply::decodeCatalogue("puzzlesFoundNo=-1" + ids).ids, IsEmpty());
    EXPECT_THAT(reply::decodeCatalogue(ids).ids, IsEmpty());
    // Both announced constructors came, so the list is complete, and the one with the negative id
    // is merely left out.
    EXPECT_EQ(reply::decodeProviders(QByteArray("providersFoundNo=2&provider0id=-1&provider1id=3")).size(), 1U);
    // The announced two thousand million rows must cost neither memory nor time: reading ends with
    // the one row that is there. Unlike a list of constructors, a table whose end is sure may hold
    // fewer rows than its count.
    EXPECT_EQ(reply::decodeScores(QByteArray("theID=t&cant=2000000000&name0=Ada")).table.rows.size(), 1U);
    EXPECT_EQ(reply::decodeComments(QByteArray("puzzleId=1&cant=2000000000&comment0=Hi")).comments.size(), 1U);
    // Puzzles come without a count, so the first index that is missing ends the list: 0 and 1 are
    // read, and 3 lies behind the gap at 2.
    EXPECT_EQ(reply::decodePuzzles(puzzleEntry(0) + puzzleEntry(1) + puzzleEntry(3)).entries.size(), 2U);
}

TEST(Replies, ListsAndCommentsAreCutWhereMoreWouldOnlyCostTime)
{
    constexpr qint64 overThousandConstructors = 100'000;
    const QByteArray constructors = sample::constructorList(overThousandConstructors);
    // The list of constructors stops at 1000, whereas the statistics made from the same body go
    // beyond that.
    EXPECT_EQ(reply::decodeProviders(constructors).size(), 1000U);
    EXPECT_GT(reply::decodeProviderStatistics(constructors).size(), 1000U);

    constexpr qint64 overTwoHundredComments = 20'000;
    const auto comments = reply::decodeComments(sample::commentList(7, overTwoHundredComments)).comments;
    ASSERT_EQ(comments.size(), 193U);
    // The number in front of the name counts from 1, so the last of 193 comments bears 193.
    EXPECT_EQ(comments.back().name, "193. Ada");

    const reply::Comments longest = reply::decodeComments(sample::longCommentList(7, overTwoHundredComments, 2));
    ASSERT_EQ(longest.comments.size(), 2U);
    for (const PuzzleComment& comment : longest.comments) {
        // The name itself is cut to 1000 characters, and the number, "1. " or "2. ", adds three.
        EXPECT_EQ(comment.name.size(), 1003) << "with its number in front";
        for (const QString& text : {comment.text, comment.location, comment.answer})
            EXPECT_TRUE(text.size() == 1000 && text.startsWith("Lovely grid")) << text.size();
    }
}

TEST(Replies, APuzzleEntryThatMakesNoSenseIsLeftOutAndTheNextIsRead)
{
    // Each pair names a piece of the first entry and what takes its place: ids that are no
    // positive whole number, a missing or zero width, a height of 256, a missing or huge date, XML
    // that is broken or empty, a missing constructor. The last one puts a document type in front
    // of good XML, and that alone has the entry refused.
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
        // The damage is done before the entries are joined, so the second one stays whole.
        // Searching for width=3 finds the key alone, because the XML writes its own width with
        // quotation marks.
        const auto puzzles = reply::decodePuzzles(puzzleEntry(0).replace(good, bad) + puzzleEntry(1));
        ASSERT_EQ(puzzles.entries.size(), 1U) << good.constData() << " as " << bad.constData();
        // Id 11 belongs to index 1, which shows that the damaged entry was skipped and did not end
        // the list.
        EXPECT_EQ(puzzles.entries[0].puzzle.id, 11);
    }
}

TEST(Replies, WhatAPuzzleEntryLacksOrOverdoesIsMadeSafe)
{
    // The first entry has just the required keys and three odd values: a difficulty beyond the
    // range, a thumbnail of five digits for a grid of three by two, and a prize draw of which
    // nothing but the id came.
    const auto puzzles = reply::decodePuzzles(
        puzzleEntry(0, false) + "&puzzle0difficulty=99&puzzle0thumbnail=01000&puzzle0prizeDrawId=4" + puzzleEntry(1));
    const auto& [puzzle, provider, draw] = puzzles.entries.at(0);
    // The difficulty 99 is brought down to 7, the upper end of the range, and does not cost the
    // entry its place.
    EXPECT_EQ(puzzle.difficulty, 7);
    // The thumbnail always gets as many rows and columns as the grid: 01000 yields 010, and the
    // second row is filled up with 1s.
    EXPECT_EQ(puzzle.thumbnail, QStringList({"010", "111"}));
    EXPECT_THAT(
        (std::array{puzzle.avgRating, puzzle.stars3, provider.popularity, provider.pictureId, draw.value().deadLine}),
        testing::Each(0));
}

TEST(Replies, AListThatHoldsFewerEntriesThanItAnnouncesWasCutAndFails)
{
    // One constructor came where more were announced. The huge count must fail just as the small
    // one does, without first making room for it.
    for (const char* providers : {"providersFoundNo=2&provider0id=3", "providersFoundNo=2000000000&provider0id=3"})
        EXPECT_THROW(reply::decodeProviders(QByteArray(providers)), ForeignReply) << providers;
    // Without a length it was cut where it ends, also inside its last key; with one it is none of the backend's.
    const QByteArray catalogue = "language=EN&puzzlesFoundNo=2&p0uzzle=4&p1uzzle=5";
    // 39 bytes end right after the ampersand in front of the second id, 41 end after p1 and 43
    // after p1uz. In none of them has the value of the second id begun.
    for (const qsizetype length : {39, 41, 43}) {
        const QByteArray cut = catalogue.left(length);
        EXPECT_THROW(reply::decodeCatalogue(FormReply(cut, {.mayBeCut = true})), CutReply) << cut.constData();
        try {
            reply::decodeCatalogue(cut);
            ADD_FAILURE() << cut.constData();
        } catch (const ForeignReply& error) {
            // The handler would also take a type derived from ForeignReply, so the cast makes sure
            // that this is not a CutReply, which is kept for bodies whose end is in doubt.
            EXPECT_EQ(dynamic_cast<const CutReply*>(&error), nullptr) << cut.constData();
        }
    }
}

/// A reply of each kind, and what its decoder takes from it, an entry a line.
struct ReplyKind {
    // Goes into the failure messages and also marks the catalogue, whose body has three entries
    // where the others have two.
    const char* name;
    QByteArray body;
    // Joins the values of an entry into one string. A value that a cut has shortened then gives a
    // string that the whole reply does not have, so a new kind must include the values that stand
    // last in its entries.
    std::function<QStringList(const FormReply&)> taken;
    /// Whether what it brings takes the place of the list shown, as a high-score table does, rather than of the
    /// stored entries that it names.
    bool replacesTheShownList = false;
};

std::vector<ReplyKind> replyKinds()
{
    QByteArray catalogue = "language=EN&puzzlesFoundNo=3";
    // The ids are 10105 to 10107. One that loses its last digit reads 1010, which is none of them
    // and so is noticed.
    for (int index = 0; index < 3; ++index)
        catalogue += QString("&p%1uzzle=%2").arg(index).arg(10105 + index).toUtf8();
    // The text is escaped twice: the form decoding leaves %20 and %C3%BC for the second pass. A
    // cut can thus fall inside either layer.
    const QByteArray draw = "&puzzle#prizeDrawId=7&prizeDraw#info=Fill%2520the%2520grid%25C3%25BC"
                            "&prizeDraw#deadLine=1799366400000";
    // Takes out the pair that says there is no draw, as the key would otherwise stand in the entry
    // twice, and puts the draw at the end, so that cuts near the end of the body fall into it. The
    // template is copied first because replace changes the array it is called on.
    const auto withDraw = [&](int index) {
        const QByteArray noDraw = QString("&puzzle%1prizeDrawId=0").arg(index).toUtf8();
        return puzzleEntry(index).replace(noDraw, "") + QByteArray(draw).replace('#', QByteArray::number(index));
    };
    // A cut after the second EN would leave Bea with one language, a string that the whole list
    // does not give.
    const QByteArray providers = "providersFoundNo=2&provider0id=3&provider0denotation=Ann&provider0languages=EN"
                                 "&provider1id=4&provider1denotation=Bea&provider1languages=EN%2520DE";
    const QByteArray constructorStatistics = "providersFoundNo=2&provider0id=3&provider0noRatings=12"
                                             "&provider0history=1%25C3%25BC2&provider1id=4&provider1noRatings=345"
                                             "&provider1history=7%25C3%25BC90";
    const QByteArray statistics = "language=EN&puzzle0id=1&puzzle0noRatings=12&puzzle1id=2&puzzle1noRatings=345";
    const QByteArray scores = "theID=t&cant=2&position=-1&name0=Ada&score0=12&time0=5%C3%BC0&timestampy0=17"
                              "&name1=Bo&score1=345&time1=9%C3%BC1&timestampy1=1799366400000";
    const QByteArray comments = "puzzleId=1&cant=2&name0=Ada&comment0=Nice&time0=17"
                                "&name1=Bo&comment1=Fill%2520it%25C3%25BC&time1=1799366400000";
    // Writes all digits before the point. The default format keeps six significant digits, so
    // 1799366400000 would read 1.79937e+12 and a slightly different time would look the same.
    const auto number = [](double value) { return QString::number(value, 'f', 0); };
    return {
        {"catalogue", catalogue,
         [&](const FormReply& form) {
             QStringList ids;
             for (const double id : reply::decodeCatalogue(form).ids)
                 ids << number(id);
             return ids;
         }},
        {"constructors", providers,
         [&](const FormReply& form) {
             QStringList entries;
             for (const ProviderFields& provider : reply::decodeProviders(form))
                 entries << number(provider.id) + provider.denotation + provider.languages;
             return entries;
         }},
        {"constructor statistics", constructorStatistics,
         [&](const FormReply& form) {
             QStringList entries;
             // A count that did not come shows as -1, which sets it apart from a real count of 0.
             for (const reply::ProviderStatistics& entry : reply::decodeProviderStatistics(form))
                 entries << number(entry.id) + number(entry.noRatings.value_or(-1)) + entry.history;
             return entries;
         }},
        {"puzzles", "language=EN" + withDraw(0) + withDraw(1),
         [&](const FormReply& form) {
             QStringList entries;
             for (const auto& [puzzle, provider, prizedraw] : reply::decodePuzzles(form).entries)
                 entries << number(puzzle.id) + puzzle.title + number(provider.numberOfPlayAllTime) + prizedraw->info +
                                number(prizedraw->deadLine);
             return entries;
         }},
        {"statistics", statistics,
         [&](const FormReply& form) {
             QStringList entries;
             for (const reply::PuzzleStatistics& entry : reply::decodePuzzleStatistics(form).entries)
                 entries << number(entry.id) + number(entry.noRatings.value_or(-1));
             return entries;
         }},
        {"scores", scores,
         [&](const FormReply& form) {
             QStringList rows;
             // With requiringKey a body that has begun but breaks off before cant fails; it would
             // otherwise pass for a table without rows and take the place of the one shown.
             for (const ScoreRow& row : reply::requiringKey("cant", reply::decodeScores)(form).table.rows)
                 rows << row.name + number(row.score) + number(row.faults) + number(row.timestamp);
             return rows;
         },
         true},
        {"comments", comments,
         [&](const FormReply& form) {
             QStringList texts;
             for (const PuzzleComment& comment : reply::requiringKey("cant", reply::decodeComments)(form).comments)
                 texts << comment.text + number(comment.time);
             return texts;
         },
         true},
    };
}

TEST(Replies, AReplyCutAnywhereWithoutALengthGivesOnlyEntriesThatTheWholeOneGives)
{
    for (const ReplyKind& kind : replyKinds()) {
        const QStringList whole = kind.taken(kind.body);
        ASSERT_EQ(whole.size(), 2 + (kind.name == QString("catalogue"))) << kind.name;
        // Runs from the empty body up to and including the whole one, so every byte of each kind
        // is once the place of the cut.
        for (qsizetype length = 0; length <= kind.body.size(); ++length) {
            const QByteArray cut = kind.body.left(length);
            try {
                const QStringList taken = kind.taken(FormReply(cut, {.mayBeCut = true}));
                for (const QString& entry : taken)
                    EXPECT_TRUE(whole.contains(entry))
                        << kind.name << " took " << entry.toStdString() << " from " << cut.right(40).constData();
                // A list shown in place of the last one shows all of it or fails.
                if (kind.replacesTheShownList)
                    EXPECT_EQ(taken, whole) << kind.name << " from " << cut.right(40).constData();
            } catch (const DecodeError&) {
            }
            // Nor does it show fewer entries when two replies were cut at the same byte after its count.
            if (!kind.replacesTheShownList || !cut.contains("cant=2&"))
                continue;
            // Giving the last pair of the cut as earlierDoubt stands for two replies that broke
            // off at the same byte. A shortened value such as score1=34 may then count as whole,
            // so the number of rows is compared here and not their content.
            try {
                const QByteArray lastPair = cut.mid(cut.lastIndexOf('&') + 1);
                EXPECT_EQ(kind.taken(FormReply(cut, {.mayBeCut = true, .earlierDoubt = lastPair})).size(), whole.size())
                    << kind.name << " twice from " << cut.right(40).constData();
            } catch (const DecodeError&) {
            }
        }
        // Without a length even a whole reply leaves out its last entry, or has the list fail where it takes the
        // place of the one shown, unless an earlier one ended the same.
        const QByteArray lastPair = kind.body.mid(kind.body.lastIndexOf('&') + 1);
        // Nothing is missing from this body, but its end is not known to be the end. The last
        // entry is therefore held back until the same last pair has come a second time.
        const FormReply inDoubt(kind.body, {.mayBeCut = true});
        if (kind.replacesTheShownList)
            EXPECT_THROW(kind.taken(inDoubt), CutReply) << kind.name;
        else
            EXPECT_EQ(kind.taken(inDoubt), whole.mid(0, whole.size() - 1)) << kind.name;
        EXPECT_EQ(kind.taken(FormReply(kind.body, {.mayBeCut = true, .earlierDoubt = lastPair})), whole) << kind.name;
    }
}

TEST(Replies, NoValueInDoubtIsReadAsWhole)
{
    // A body with its ending, and two groups of keys. Reading one in doubt must throw CutReply;
    // reading a whole one must not throw, even if the key is absent, provided it cannot have been
    // lost with the end.
    struct Case {
        QByteArray body;
        FormReply::Ending ending;
        QStringList inDoubt;
        QStringList whole;
    };
    const FormReply::Ending mayBeCut{.mayBeCut = true};
    // In the cases with a time, 1678881600456 after 1678881600123 counts as the same ending
    // although the digits differ, as both have thirteen. With twelve digits the value stays in
    // doubt.
    const std::vector<Case> cases{
        // Every key of the entry that ends the body, whatever its kind, even one that did not come.
        {"language=EN&puzzle3id=5&prizeDraw3info=Fill%25",
         mayBeCut,
         {"puzzle3id", "prizeDraw3info", "provider3denotation"},
         {"language", "puzzle2id"}},
        {"providersFoundNo=2&provider1id=4&", mayBeCut, {"provider1id", "provider1denotation"}, {"providersFoundNo"}},
        // A key cut before its number is told belongs to the entry before it.
        {"p0uzzle=3&p1", mayBeCut, {"p0uzzle"}, {"p1uzzle"}},
        // A pair that belongs to no entry is in doubt, and so is every key of no entry that did not come, as it may
        // have come after the cut.
        {"cat=5&result=E", mayBeCut, {"result", "language"}, {"cat", "result0"}},
        {"cat=5&", mayBeCut, {"result"}, {"cat"}},
        {"cat=5&res", mayBeCut, {"result", "res"}, {"cat"}},
        {"theID=t&cant=2&position=3&myNa", mayBeCut, {"myName", "myScore"}, {"theID", "cant", "position", "name0"}},
        {"providersFoundNo=2&provider0id=3&provider1id=4", mayBeCut, {"language"}, {"providersFoundNo"}},
        {"cat=5&result=E", {.mayBeCut = true, .earlierDoubt = "result=E"}, {}, {"language"}},
        // The same last pair as the reply before, or a body whose end is sure, is whole.
        {"cat=5&result=E", {.mayBeCut = true, .earlierDoubt = "result=E"}, {}, {"cat", "result"}},
        {"cat=5&time=1678881600456", {.mayBeCut = true, .earlierDoubt = "time=1678881600123"}, {}, {"time"}},
        {"cat=5&time=167888160045", {.mayBeCut = true, .earlierDoubt = "time=1678881600123"}, {"time"}, {"cat"}},
        {"language=EN&puzzle3id=5&prizeDraw3info=Fill%25", {}, {}, {"puzzle3id", "prizeDraw3info"}},
    };
    for (const auto& [body, ending, inDoubt, whole] : cases) {
        const FormReply form(body, ending);
        // Both readers must throw, since a number cut short, such as 34 for 345, would still look
        // like a good one.
        for (const QString& key : inDoubt) {
            EXPECT_THROW(form.text(key), CutReply) << body.constData() << " " << key.toStdString();
            EXPECT_THROW(form.number(key), CutReply) << body.constData() << " " << key.toStdString();
        }
        for (const QString& key : whole)
            EXPECT_NO_THROW(form.unescaped(key)) << body.constData() << " " << key.toStdString();
    }
    // Only to ask for more.
    EXPECT_EQ(FormReply("p0uzzle=101", mayBeCut).textInDoubt("p0uzzle"), "101");
    // Cut before its own row came, the high-score table is no table with a blank row of the player's.
    for (const char* cut : {"theID=t&cant=0&position=3&", "theID=t&cant=0&position=3&myName=Ada&myScore=12&myT"})
        EXPECT_THROW(reply::decodeScores(FormReply(cut, mayBeCut)), CutReply) << cut;
}

TEST(Replies, OnlyAnEmptyBodyOrAWholeOneWithoutItsCountBringsNoNews)
{
    const QByteArray catalogue = "language=EN&puzzlesFoundNo=48&p0uzzle=1";
    const auto decode = reply::requiringKey("puzzlesFoundNo", reply::decodeCatalogue);
    // The lengths are an empty body, language=EN without and with its ampersand, and a body that
    // ends right after puzzlesFoundNo=, where the empty count reads as 0. With a sure end all of
    // them mean that there is nothing new.
    for (const qsizetype length : {0, 11, 12, 27})
        EXPECT_TRUE(decode(FormReply(catalogue.left(length), {})).ids.empty()) << length;
    EXPECT_TRUE(decode(FormReply("", {.mayBeCut = true})).ids.empty());
    // Without a length, once two replies ended alike.
    for (const qsizetype length : {11, 27})
        EXPECT_TRUE(decode(FormReply(catalogue.left(length),
                                     {.mayBeCut = true, .earlierDoubt = catalogue.left(length).split('&').last()}))
                        .ids.empty())
            << length;
    // Up to 29 bytes the count is not settled: 26 end before its equals sign, 28 would read 4
    // instead of 48, and even at 29 no ampersand shows that 48 is complete. Length 0 is not among
    // them, as an empty body is accepted.
    for (const qsizetype length : {5, 11, 12, 26, 27, 28, 29}) {
        try {
            decode(FormReply(catalogue.left(length), {.mayBeCut = true}));
            ADD_FAILURE() << "a body cut after " << length << " bytes";
        } catch (const ForeignReply& error) {
            EXPECT_STREQ(error.what(), "it is a body cut before its puzzlesFoundNo") << length;
        }
    }
}

TEST(Replies, ScoreRowsHoldFaultsAndSecondsAndNamesAreNotUnescapedTwice)
{
    // The name decodes once to 100%41; a second pass would make it 100A. The time holds the
    // seconds in front of the ü and the faults behind it.
    const QByteArray rows = "theID=t&cant=1&name0=100%2541&score0=9&time0=734ü3&timestampy0=55";
    const HighScoreTable without = reply::decodeScores(rows + "&position=-1&myName=Me").table;
    EXPECT_THAT(without.rows,
                ElementsAre(ScoreRow{.name = "100%41", .score = 9, .faults = 3, .seconds = 734, .timestamp = 55}));
    // The position -1 means that the player has no row, even though a name came along.
    EXPECT_EQ(without.ownRow, std::nullopt);

    // A time without ü, such as 900, is all seconds and gives 0 faults. The position 40 is kept
    // although the table has one row.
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
    // In the title %00 is a NUL after the first pass and %2500 after the second. D800 before a D
    // and DC00 before D800 are halves of surrogate pairs without their partner and go, while D83D
    // with DE00 stays as one emoji. Tab and line break are control characters that texts may hold.
    const auto puzzles = reply::decodePuzzles(entry);
    ASSERT_EQ(puzzles.entries.size(), 1U);
    const auto& [puzzle, provider, draw] = puzzles.entries[0];
    // The clue is escaped one layer deeper than the title: %252500 becomes %2500, then %00, then a
    // NUL. On the way %2526#0; becomes the reference &#0;, which XML does not allow, so it must
    // not keep the puzzle from being read.
    const QString clue = decodeXML(puzzle.xml).wordsAcross.at(0)->info();

    const auto comment =
        reply::decodeComments(QByteArray("puzzleId=1&cant=1&name0=Bo%00b&comment0=Hel%2500lo%25uDC00 there"
                                         "&location0=Ro%01me&answer0=Th%25uFFFFanks"))
            .comments.at(0);
    // Score names are decoded once, so the characters to drop stand in the body with a single
    // escape.
    const ScoreRow score = reply::decodeScores(QByteArray("theID=t&cant=1&name0=A%00B%01C&score0=1")).table.rows.at(0);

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
    // Compared as std::string, because gtest prints that as readable text when a comparison fails.
    for (const auto& [stored, expected] : texts)
        EXPECT_EQ(stored.toStdString(), expected.toStdString());
}

} // namespace
} // namespace dozu
