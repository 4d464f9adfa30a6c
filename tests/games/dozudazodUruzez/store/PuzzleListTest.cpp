/*
 * Sorts, filters, collapses and deletes puzzles through the puzzle list and compares the outcome
 * with text such as "[Today] 3 1", a header followed by puzzle ids. Sorting sets the type and
 * direction and then resorts, while the plain listing shows what an edit left behind without a
 * resort. Deletions are also checked against the ids in the database, since the list can hide
 * puzzles that are still stored. One test sorts 400 generated puzzles and compares them with an
 * independent statement of the ordering rules.
 */
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "support/stores/StoreDriver.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace dozu {
namespace {

using enum SortDirection;
using Kind = DeleteRule::Kind;

class PuzzleListModel : public testing::Test, protected StoreDriver {
protected:
    /// The puzzles get the ids 1, 2, 3 and so on.
    void add(std::vector<PuzzleFields> all, const QString& language = "EN")
    {
        for (PuzzleFields& fields : all) {
            fields.id = ++m_lastId;
            fields.language = language;
            addPuzzle(std::move(fields));
        }
    }

    std::string listed() { return describeGroups(puzzles()).toStdString(); }

    std::string sorted(PuzzleSorting sorting, SortDirection direction = DESC)
    {
        puzzles().setSortingType(sorting);
        puzzles().setSorting(direction);
        puzzles().resort();
        return listed();
    }

    void collapseRow(int no)
    {
        // Rows count from 1 with headers included, and the row must hold a header, because the
        // cast is used unchecked. Setting the flag alone hides nothing until the list is resorted.
        puzzles().getListItem(no).as<ACategoryObject>()->isCollapsed = true;
        puzzles().resort();
    }

    std::string stored() { return column("SELECT puzzleId FROM puzzles ORDER BY puzzleId").join(' ').toStdString(); }

private:
    double m_lastId = 0;
};

TEST_F(PuzzleListModel, AnEmptyStoreListsOnlyTheNotices)
{
    EXPECT_EQ(puzzles().rowsActList(), 0);
    sorted(PuzzleSorting::Author);
    EXPECT_EQ(describeRows([&](int no) { return puzzles().getListItem(no); }).join(' '),
              "[Notice] notice 8888 notice 8889");
    // An empty index means that this sorting has letters but there are none to show; nullopt means
    // that it has no index at all.
    EXPECT_EQ(puzzles().alphabetLeiste(), LetterIndex());
    sorted(PuzzleSorting::Date);
    EXPECT_EQ(puzzles().alphabetLeiste(), std::nullopt);
}

TEST_F(PuzzleListModel, TheStampsOfOneDayShareAGroup)
{
    add({{.publishDate = startTime - hour, .authorname = "zoe"},
         {.publishDate = startTime - day, .authorname = "Ada"},
         {.publishDate = startTime - 2 * hour, .authorname = "Émile"},
         {.publishDate = unset},
         {.publishDate = startTime - hour, .authorname = "Zoe"},
         {.publishDate = 0}});
    // Inside a day the author decides, not the hour: Émile, sorted as if unaccented, leads
    // although that puzzle is an hour older. Puzzles with a zero or unset date share one group
    // without a label.
    EXPECT_EQ(sorted(PuzzleSorting::Date), "[Today] 3 1 5 [Yesterday] 2 [] 4 6");
    // The header carries the stamp of puzzles 1 and 5, the latest of the day, and not that of the
    // row below it.
    EXPECT_EQ(puzzles().getListItem(1).as<ACategoryObject>()->id, startTime - hour);
    EXPECT_EQ(sorted(PuzzleSorting::Date, ASC), "[] 4 6 [Yesterday] 2 [Today] 3 1 5");
}

TEST_F(PuzzleListModel, EachSpellingOfAnAuthorHasOneGroupAndEachLetterOneEntry)
{
    ScreenMetrics::isHD = true;
    add({{.publishDate = 5, .authorname = "Smith"},
         {.authorname = "SMITH"},
         {.publishDate = 5, .authorname = "Smith"},
         {.publishDate = 9, .authorname = "Smith"},
         {.authorname = "Ábel"},
         {.authorname = "adam"},
         {.authorname = "Álvaro"},
         {}});

    // Names are ordered without regard to accents, so adam falls between Ábel and Álvaro, yet
    // every spelling keeps its own group. Within Smith the newest date leads, and the higher id
    // wins the tie between 3 and 1.
    EXPECT_EQ(sorted(PuzzleSorting::Author), "[] 8 [Ábel] 5 [adam] 6 [Álvaro] 7 [Smith] 4 3 1 [SMITH] 2");
    // The first number is the header row, from 0, of the letter's first group. The second is the
    // position, headers not counted, of the first puzzle in its last group. For S these are
    // [Smith] in row 8 and puzzle 2 of [SMITH] at position 7. A and Á are separate letters, and
    // the empty author has none.
    EXPECT_EQ(puzzles().alphabetLeiste(), (LetterIndex{{"A", 4, 2}, {"Á", 2, 3}, {"S", 8, 7}}));
    EXPECT_EQ(sorted(PuzzleSorting::Author, ASC), "[Smith] 4 3 1 [SMITH] 2 [Álvaro] 7 [adam] 6 [Ábel] 5 [] 8");
    // Row 9 is [adam]. Its only puzzle is now hidden, so A has no position left and gets -1, and
    // the list without headers skips puzzle 6.
    collapseRow(9);
    EXPECT_EQ(puzzles().alphabetLeiste(), (LetterIndex{{"A", 8, -1}, {"Á", 6, 5}, {"S", 0, 3}}));
    EXPECT_EQ(describeRows([&](int no) { return puzzles().getListItemIPAD(no); }).join(' '), "4 3 1 2 7 5 8");
}

TEST_F(PuzzleListModel, DifficultiesOutOfRangeJoinTheNearestGroup)
{
    add({{.publishDate = 2, .difficulty = 7},
         {.publishDate = 1, .difficulty = 40},
         {.difficulty = -3},
         {.difficulty = 2}});
    EXPECT_EQ(sorted(PuzzleSorting::Difficulty), "[Very Hard Puzzles] 1 2 [Easy Puzzles] 4 [Unrated] 3");
    EXPECT_EQ(sorted(PuzzleSorting::Difficulty, ASC), "[Unrated] 3 [Easy Puzzles] 4 [Very Hard Puzzles] 1 2");
}

TEST_F(PuzzleListModel, RatingsGroupByWholeStarsAndSortByTenths)
{
    // Fewer than five ratings count as none, which drops puzzle 1 despite its mean of 5. Puzzle 2
    // has 15 / 6 = 2.5 and rounds up to 3 stars. Puzzles 4 and 5, with 3.34 and 3.26, both come to
    // 33 tenths, so the author decides and B goes before C.
    add({{.authorname = "C", .avgRating = 20, .noRatings = 4},
         {.authorname = "A", .avgRating = 15, .noRatings = 6},
         {.authorname = "A", .avgRating = 7, .noRatings = 5},
         {.authorname = "C", .avgRating = 334, .noRatings = 100},
         {.authorname = "B", .avgRating = 326, .noRatings = 100},
         {.authorname = "B", .avgRating = unset, .noRatings = 9}});
    EXPECT_EQ(sorted(PuzzleSorting::Rating), "[Not yet rated] 6 1 [3 Stars] 5 4 2 [1 Star] 3");
    EXPECT_EQ(sorted(PuzzleSorting::Rating, ASC), "[1 Star] 3 [3 Stars] 5 4 2 [Not yet rated] 6 1");
    EXPECT_EQ(puzzles().rowsActList2(), 0);
}

TEST_F(PuzzleListModel, CommentCountsFallIntoClasses)
{
    // The values sit on the edges of the classes: 5 is the last of 1 - 5 and 6 the first of 6 -
    // 10, while 500 and 501 part the top two. An unset count joins the zeros but stands behind
    // them.
    for (const double comments : {0.0, 1.0, 5.0, 6.0, 500.0, 501.0, unset})
        add({{.noComments = comments}});
    EXPECT_EQ(sorted(PuzzleSorting::Comments),
              "[>500 comments] 6 [251 - 500 comments] 5 [6 - 10 comments] 4 [1 - 5 comments] 3 2 [No comments] 1 7");
}

/// Many puzzles share a class, a date, a comment count, a mean rating or a name, and only their ids tell them apart.
TEST_F(PuzzleListModel, TheOrderingsByClassPlaceEveryPuzzleAsTheirRulesSayAmongManyTies)
{
    // The numbers that mt19937 yields for a seed are fixed by the standard, whereas those of the
    // library's distributions are not, hence the plain remainder.
    std::mt19937 engine(7);
    const auto below = [&](unsigned limit) { return static_cast<int>(engine() % limit); };
    std::vector<PuzzleFields> all(400);
    for (PuzzleFields& fields : all) {
        fields.publishDate = below(10) == 0 ? unset : startTime - below(6) * day;
        fields.authorname = QString(QChar('A' + below(3)));
        // This runs from -1 to 8, one step beyond the valid range at either end.
        fields.difficulty = below(10) - 1;
        fields.noRatings = below(8);
        // The sum is built from a mean of 0 to 5 in half steps, so equal means turn up with
        // different numbers of ratings.
        fields.avgRating = fields.noRatings * below(11) / 2.0;
        fields.noComments = below(10) == 0 ? unset : below(4) * below(4) * below(40);
    }
    add(all);

    // A NaN is unequal even to itself and would break the sort's comparison. As minus infinity it
    // is equal to its like, and once negated it comes last.
    const auto orNone = [](double number) {
        return std::isnan(number) ? -std::numeric_limits<double>::infinity() : number;
    };
    const auto stars = [](const PuzzleFields& p) {
        return p.noRatings >= 5 ? std::clamp(std::floor(p.avgRating / p.noRatings + 0.5), 0.0, 5.0) : 0;
    };
    // Two means tie when they round to the same tenth: 3.26 and 3.34 both give 33.
    const auto tenths = [&](const PuzzleFields& p) {
        return stars(p) > 0 ? std::floor(10 * p.avgRating / p.noRatings + 0.5) : 0;
    };
    const auto commentClass = [&](const PuzzleFields& p) {
        const double bounds[] = {0, 5, 10, 15, 25, 50, 75, 100, 150, 250, 500};
        // The index of the first bound that is not below the count is the class: 0 or unset gives
        // 0, 5 gives 1, 6 gives 2 and 501, beyond every bound, gives 11.
        return std::ranges::lower_bound(bounds, orNone(p.noComments)) - std::begin(bounds);
    };
    // The classes of a direction, and then the order within a class, which is the same in both.
    using Rule = std::function<double(const PuzzleFields&)>;
    // A smaller result stands earlier, so rules that put the newest or largest first return
    // negated values.
    struct Ordering {
        PuzzleSorting sorting;
        Rule classOf;
        std::vector<Rule> within;
    };
    const auto newest = [&](const PuzzleFields& p) { return -orNone(p.publishDate); };
    const auto newestId = [](const PuzzleFields& p) { return -p.id; };
    const Ordering orderings[] = {
        {PuzzleSorting::Difficulty,
         [](const PuzzleFields& p) { return std::clamp(p.difficulty, 0, 7); },
         {newest, newestId}},
        {PuzzleSorting::Comments,
         commentClass,
         {[&](const PuzzleFields& p) { return -orNone(p.noComments); }, newest, newestId}},
        // The unrated come last when the stars rise.
        {PuzzleSorting::Rating,
         [&](const PuzzleFields& p) { return stars(p) == 0 ? 6 : stars(p); },
         {[&](const PuzzleFields& p) { return -tenths(p); },
          [](const PuzzleFields& p) { return static_cast<double>(p.authorname.front().unicode()); },
          [](const PuzzleFields& p) { return p.id; }}},
    };
    for (const auto& [sorting, classOf, within] : orderings) {
        for (const SortDirection direction : {DESC, ASC}) {
            std::vector<PuzzleFields> expected = all;
            // The store was given a copy, so the puzzles here have no ids yet; these repeat the
            // ones that add assigned.
            for (int id = 1; PuzzleFields & fields : expected)
                fields.id = id++;
            const bool rises = direction == ASC;
            std::ranges::stable_sort(expected, [&](const PuzzleFields& a, const PuzzleFields& b) {
                // The direction turns the order of the classes only. For equal classes the rules
                // below apply unchanged both ways.
                if (classOf(a) != classOf(b))
                    return rises == (classOf(a) < classOf(b));
                for (const Rule& rule : within) {
                    if (rule(a) != rule(b))
                        return rule(a) < rule(b);
                }
                // Every list of rules ends with the id, so only a puzzle compared with itself gets
                // this far.
                return false;
            });
            QStringList described;
            for (std::optional<double> presentClass; const PuzzleFields& fields : expected) {
                // An empty optional differs from every number, so the first class gets its bar
                // too.
                if (classOf(fields) != presentClass)
                    described << "|";
                presentClass = classOf(fields);
                described << QString::number(fields.id);
            }
            // Each header becomes a bar, which leaves the places where groups begin to be compared
            // but not their labels.
            const std::string listed = QString::fromStdString(sorted(sorting, direction))
                                           .replace(QRegularExpression(R"(\[[^\]]*\])"), "|")
                                           .toStdString();
            EXPECT_EQ(listed, described.join(' ').toStdString())
                << "ordering " << static_cast<int>(sorting) << (direction == ASC ? " ascending" : " descending");
        }
    }
}

TEST_F(PuzzleListModel, ACollapsedLabelIsCollapsedInEveryGrouping)
{
    add({{.lastPlayDate = startTime - day, .lastBookmarked = startTime - day},
         {.lastPlayDate = startTime - day + 1},
         {.imported = true, .lastPlayDate = startTime - 1}});
    EXPECT_EQ(sorted(PuzzleSorting::RecentlyPlayed), "[Today] 3 [Yesterday] 2 1");
    // Unlike the sortings by class, this one also turns the order inside a day.
    EXPECT_EQ(sorted(PuzzleSorting::RecentlyPlayed, ASC), "[Yesterday] 1 2 [Today] 3");
    collapseRow(1);
    EXPECT_EQ(listed(), "[Yesterday +2] [Today] 3");
    EXPECT_EQ(puzzles().numberPuzzlesAct(), 3);
    EXPECT_EQ(sorted(PuzzleSorting::Imported), "[] 3");

    puzzles().bookmarkPuzzle(puzzles().getExistantPuzzle(2));
    clock.advance(1);
    // Yesterday was collapsed in the sorting by last play and is still collapsed here, because the
    // state belongs to the label.
    EXPECT_EQ(sorted(PuzzleSorting::Bookmarked), "[Today] 2 [Yesterday +1]");
    puzzles().unbookMarkPuzzle(puzzles().getExistantPuzzle(2));
    // Listed without a resort: removing the bookmark has itself taken out the row and its now
    // empty header.
    EXPECT_EQ(listed(), "[Yesterday +1]");
    EXPECT_EQ(puzzles().numberPuzzlesAct(), 1);
    EXPECT_EQ(app.calls.back(), "rebindPuzzleList");
}

TEST_F(PuzzleListModel, KeywordsSearchTheChosenFields)
{
    add({{.title = "Cats", .authorname = "Dogberry"},
         {.title = "CAT"},
         {.source = addProvider(sample::providerFields(1, "Hot Dog"))},
         {.title = "Birds"}});
    const auto found = [&](QStringList tags, KeywordSwitches switches) {
        puzzles().setTags(std::move(tags));
        stores().keywordSwitches() = switches;
        return sorted(PuzzleSorting::Keywords);
    };
    // Keywords match parts of words in any case, and one hit is enough. Puzzle 3 is found through
    // the name of its source; 1 comes last because it alone has an author.
    EXPECT_EQ(found({"cat", "dog"}, {}), "[] 2 3 1");
    EXPECT_EQ(found({"cat", "dog"}, {.titlea = false}), "[] 3 1");
    // Switching off the author search also drops puzzle 3, so the name of the source belongs to
    // that switch.
    EXPECT_EQ(found({"cat", "dog"}, {.authora = false}), "[] 2 1");
    EXPECT_EQ(found({"cat", "dog"}, {.anda = true}), "[] 1");
    // Without keywords, "any of them" holds for no puzzle and "all of them" holds for every one.
    EXPECT_EQ(found({}, {}), "");
    EXPECT_EQ(found({}, {.anda = true}), "[] 2 3 4 1");
}

TEST_F(PuzzleListModel, ErasingTheLastRowOfAGroupTakesItsHeaderAndLetter)
{
    add({{.authorname = "A"}, {.authorname = "B"}, {.authorname = "C"}, {.authorname = "C"}});
    sorted(PuzzleSorting::Author);
    collapseRow(1);
    puzzles().getExistantPuzzle(2)->setIsToDelete(true);
    puzzles().changeDeleteNo(1);

    // Rows 0 and 99 do not exist and row 1 is a header, so nothing happens. Row 3 is puzzle 2,
    // whose header goes with it; [C] moves up, and row 3 is then puzzle 4.
    for (const int row : {0, 1, 99, 3, 3})
        puzzles().eraseRow(row);

    EXPECT_EQ(listed(), "[A +1] [C] 3");
    EXPECT_EQ(puzzles().alphabetLeiste(), (LetterIndex{{"A", 0}, {"C", 1}}));
    EXPECT_EQ(puzzles().numberPuzzlesAct(), 2);
    // The erased puzzle 2 was marked for deletion, so the count of marks has to fall with it.
    EXPECT_EQ(puzzles().deleteNo(), 0);
    EXPECT_EQ(stored(), "1 3");
}

TEST_F(PuzzleListModel, APuzzleIsErasedFromTheStoreOfItsOwnLanguage)
{
    add({{}});
    add({{}}, "DE");
    puzzles().resort();
    puzzles("DE").resort();

    // The call goes to the English store, but the language of the puzzle decides which store loses
    // it.
    puzzles().eraseRow(0, puzzles("DE").getExistantPuzzle(2));

    EXPECT_EQ(puzzles().numberPuzzlesAct(), 1);
    EXPECT_EQ(puzzles("DE").numberPuzzlesAct(), 0);
    EXPECT_FALSE(puzzles("DE").gotThisPuzzleAlready(2));
    EXPECT_EQ(describeGroups(puzzles("DE")), "");
    EXPECT_EQ(stored(), "1");
}

TEST_F(PuzzleListModel, EachDeleteRuleTakesItsPuzzles)
{
    // The rules run one after another on what is left, so each puzzle is made for one of them.
    // Puzzle 1 fits nearly all and stays to the end because it is bookmarked.
    add({{.imported = true,
          .publishDate = 1,
          .lastPlayDate = 1,
          .lastBookmarked = 1,
          .title = "Kept",
          .finishedPercent = 100,
          .avgRating = 5,
          .noRatings = 5},
         {.lastPlayDate = 1, .finishedPercent = 100},
         {.lastPlayDate = 1, .finishedPercent = 99},
         {.publishDate = startTime - 7 * day - 1},
         {.avgRating = 14, .noRatings = 5},
         {.publishDate = startTime - 7 * day, .avgRating = 15, .noRatings = 5},
         {.avgRating = 4, .noRatings = 4},
         {.lastBookmarked = 1, .title = "Old Times"}});
    const auto leftBy = [&](Kind kind, const QStringList& keywords = {}, KeywordSwitches switches = {}) {
        puzzles().bulkDelete(kind, 3, keywords, switches);
        return stored();
    };
    // An empty keyword is ignored and does not match everything, even when all keywords are
    // required.
    EXPECT_EQ(leftBy(Kind::Keywords, {""}, {.anda = true}), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(leftBy(Kind::Completed), "1 3 4 5 6 7 8");
    EXPECT_EQ(leftBy(Kind::Started), "1 4 5 6 7 8");
    // Puzzle 4 is one second past the week and goes; puzzle 6 is exactly a week old and stays.
    EXPECT_EQ(leftBy(Kind::OlderThanAWeek), "1 5 6 7 8");
    // The limit of 3 is held against the exact mean: 14 / 5 = 2.8 goes although it would round to
    // 3 stars, and 15 / 5 stays. Puzzle 7 has too few ratings to be judged.
    EXPECT_EQ(leftBy(Kind::BadlyRated), "1 6 7 8");
    EXPECT_EQ(leftBy(Kind::All), "1 8");
    // Bookmarks protect against the rules so far, even against All, but not against keywords or
    // the removal of imported puzzles.
    EXPECT_EQ(leftBy(Kind::Keywords, {"", "times"}), "1");
    EXPECT_EQ(leftBy(Kind::Imported), "");
}

TEST_F(PuzzleListModel, BulkDeleteTakesMarkedAndHiddenPuzzlesAndTidiesTheList)
{
    add({{.imported = true, .lastPlayDate = startTime - 1},
         {.imported = true, .lastPlayDate = startTime - day},
         {.lastPlayDate = startTime - day},
         {.lastPlayDate = startTime - 2 * day},
         {.lastPlayDate = startTime - 3 * day},
         {.imported = true, .publishDate = startTime - day}});
    sorted(PuzzleSorting::Date);
    sorted(PuzzleSorting::RecentlyPlayed);
    // The lower group is collapsed first, as hiding the rows of the upper one would shift its
    // header.
    collapseRow(3);
    collapseRow(1);
    puzzles().getExistantPuzzle(5)->setIsToDelete(true);
    puzzles().unmarkDeleteAllPuzzles();
    puzzles().getExistantPuzzle(4)->setIsToDelete(true);
    // Marking a puzzle does not change the count by itself, so the two calls go together.
    puzzles().changeDeleteNo(1);

    // Besides the imported 1, 2 and 6, this takes the marked 4. Puzzle 6 was never played and so
    // is not in the present list, and 2 is hidden in a collapsed group; both go all the same.
    // Puzzle 5 stays because its mark was cleared.
    puzzles().bulkDelete(Kind::Imported);

    EXPECT_EQ(listed(), "[Yesterday +1] [Sunday] 5");
    EXPECT_EQ(puzzles().numberPuzzlesAct(), 2);
    EXPECT_EQ(puzzles().deleteNo(), 0);
    EXPECT_EQ(stored(), "3 5");
}

TEST_F(PuzzleListModel, TheDetailsShowWhatThePuzzleHas)
{
    add({{.noComments = 2, .prizedraw = std::make_shared<APrizedrawObject>()}, {.imported = true}});
    app.comments[1] = app.comments[2] = {{.name = "1. Ada"}, {.name = "2. Bob"}};
    const auto details = [&](double id) {
        puzzles().resortInfolist(puzzles().getExistantPuzzle(id));
        return describeRows([&](int no) { return puzzles().getInfoItem(no); }).join(' ').toStdString();
    };
    // The app holds comments for both puzzles, but a section appears only if the puzzle itself
    // calls for it. The ids of the details run on from one section to the next.
    EXPECT_EQ(details(2), "[Basic Information] detail 1 [Notice] notice 8868 notice 8869");
    EXPECT_EQ(details(1), "[Basic Information] detail 1 [Prize Draw] detail 2 [High Scores] detail 3 detail 4 "
                          "[Comments] detail 5 detail 6 [Notice] notice 8868 notice 8869");

    app.comments[1].resize(300, {.name = "Eve"});
    details(1);
    // The last three rows are the notice header and its two notices, so this is the last comment.
    // Its id is 1 basic row + 1 prize draw + 2 high scores + 300 comments = 304.
    const auto last = puzzles().getInfoItem(puzzles().rowsActInfo() - 3).as<ABasicInfoObject>();
    EXPECT_EQ(last->id, 304);
    EXPECT_EQ(last->data.name, "Eve");
    EXPECT_EQ(last->puzzle->id(), 1);
}

} // namespace
} // namespace dozu
