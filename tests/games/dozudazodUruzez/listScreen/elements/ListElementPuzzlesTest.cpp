/*
 * Works through the puzzle list with taps, swipes and restarts, and checks what becomes of the
 * rows, the stored puzzles and their saved games. The fixture starts from an emptied store with
 * puzzles 1, 2 and 3, and tests name them by index, not by screen position, as rows change places.
 * A swipe is a press, a series of moves and a release; pull() stops before the release, so that a
 * test can act while the finger is down. The tablet tests share these helpers but look for tiles
 * instead of rows.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementPuzzles.h"

#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListDateElement.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic2.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementInfo.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/display/BitmapFont.h"
#include "support/app/AppDriver.h"
#include "support/app/Solver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

constexpr double clickTime = 400;

/// A list of three puzzles under one header.
class ListElementPuzzlesTest : public testing::Test {
protected:
    explicit ListElementPuzzlesTest(Screen screen = phoneScreen)
        : m_app({.screen = screen})
    {
        // Clears what the app starts with, so that index i holds the puzzle with id i + 1. Tests
        // that fetch puzzles again after a restart count on this.
        store().bulkDelete(DeleteRule::Kind::All);
        for (const double id : {1, 2, 3})
            m_puzzles.push_back(m_app.addPuzzle(sample::puzzleFields(id)));
        m_app.advance(1000);
    }

    PuzzleHandler& store() const { return m_app.controller().puzzleHandler(); }

    // Finds the view by its puzzle among those on the screen, since slots are bound to other
    // puzzles as the list changes. Look it up again after such a change instead of keeping the
    // reference.
    template <typename View = ListElementBasic>
    View& viewOf(int index)
    {
        for (View* view : m_app.findAll<View>()) {
            if (view->item() == ListItem(m_puzzles[index]))
                return *view;
        }
        throw std::runtime_error("The puzzle is not on the screen");
    }

    /// Where the row's slot has the point.
    QPointF onRow(int index, double x) { return viewOf(index).parent()->parent()->localToGlobal({x, 55}); }
    // The view's parent slides inside the slot: 0 is shut, and a negative offset is pulled to the
    // left.
    double offsetOf(int index) { return viewOf(index).parent()->x(); }

    void click(QPointF point)
    {
        m_app.tap(point);
        m_app.advance(clickTime);
    }

    /// Writes "CAT" into the first word of the puzzle and goes back to the list.
    void playCat(int index)
    {
        m_app.play(m_puzzles[index]);
        Solver solver(m_app);
        // The letters fill squares (0, 0) to (0, 2), which is why a later test expects the T at
        // (0, 2).
        solver.tapSquare({0, 0});
        solver.openKeyboard();
        solver.tapKeys("CAT");
        m_app.controller().showListScreen();
        m_app.advance(1500);
    }

    /// Moves a finger along the row through the given places and holds it there.
    void pull(int index, std::initializer_list<double> way)
    {
        // Read once before the press, so that the places stay put whatever moves under the finger.
        const QPointF origin = onRow(index, 0);
        m_app.press(origin + AppDriver::at(600, 0));
        for (const double x : way) {
            m_app.move(origin + AppDriver::at(x, 0));
            m_app.advance(50);
        }
    }

    /// Pulls and lets go.
    void swipe(int index, std::initializer_list<double> way)
    {
        pull(index, way);
        m_app.release();
        m_app.advance(clickTime);
    }

    AppDriver m_app;
    PuzzleList m_puzzles;
};

TEST_F(ListElementPuzzlesTest, TapsSelectPlayAndOpenTheDetails)
{
    // Where a row is tapped decides what happens: x = 60 selects, 300 plays and 600 opens the
    // details.
    click(onRow(0, 60));
    EXPECT_EQ(viewOf(0).mark(), rows::selectedColor);
    click(onRow(1, 60));
    EXPECT_FALSE(m_puzzles[0]->secondSelect());
    EXPECT_EQ(viewOf(0).mark(), std::nullopt);

    click(onRow(1, 300));
    m_app.waitForGame();
    ASSERT_EQ(m_app.controller().activePuzzle(), m_puzzles[1]);
    m_app.advance(3000);
    m_app.controller().showListScreen();
    m_app.advance(1500);
    EXPECT_EQ(viewOf(1).mark(), rows::lastPlayedColor);
    EXPECT_EQ(viewOf(1).height(), viewOf(0).height() + 49);

    click(onRow(1, 60));
    EXPECT_EQ(viewOf(1).mark(), std::nullopt);

    click(onRow(2, 600));
    EXPECT_EQ(ListScreen1::myStatus(), ListScreenMode::Info);
    EXPECT_EQ(ListElementBasic::chosenInfoPuzzle(), m_puzzles[2]);
    EXPECT_TRUE(m_puzzles[2]->secondSelect());
}

TEST_F(ListElementPuzzlesTest, ARowIsAsHighAsMeasuredAndKeepsItsTextsClearOfTheInfoButton)
{
    PuzzleFields fields = sample::puzzleFields(4);
    fields.authorname = QString("Wide words ").repeated(12);
    fields.title = "Wide" + QString(60, u'W');
    fields.type = "prize";
    fields.prizedraw = std::make_shared<APrizedrawObject>();
    fields.prizedraw->init({.deadLine = 0});
    fields.lastBookmarked = fields.time = 5;
    fields.noRatings = 10;
    fields.avgRating = 25;
    const auto puzzle = sample::puzzle(fields);

    const auto row = std::make_shared<ListElementBasic>(m_app.controller());
    row->setmeup(636, puzzle);
    m_app.stage().addChild(row);
    // The base height of 110 and three additions make 252. The static measure works from the
    // puzzle alone and has to agree with the built row.
    EXPECT_EQ(row->height(), 110 + 49 + 45 + 48);
    EXPECT_EQ(ListElementBasic::giveMeHeight(*puzzle), row->height());
    EXPECT_TRUE(m_app.shows("2.5"));

    QStringList endings;
    for (const TextField* field : m_app.findAll<TextField>()) {
        if (field->text().startsWith("Wide")) {
            EXPECT_LT(field->boundsIn(row.get()).right(), 636 - 20 - 48 - 28);
            // Keeps the text from its first dot on. The shortened author still has the heart
            // behind the dots, while the title ends with them.
            endings << field->text().mid(field->text().indexOf('.'));
        }
    }
    EXPECT_EQ(endings, (QStringList{"... (♥)", "..."}));
    row->removeFromParent();
}

TEST_F(ListElementPuzzlesTest, InBulkDeleteModeATapTicksThePuzzle)
{
    m_app.controller().listview()->setBulkDelete(true);
    m_app.advance(1000);
    EXPECT_EQ(m_app.find<GridThumbnail>(), nullptr);
    // Puzzles 0 and 2 stay ticked, while 1 is ticked and unticked again, which leaves two. Outside
    // this mode the same places would select or play.
    for (const auto& [index, x] : {std::pair(0, 60), {1, 300}, {2, 300}, {1, 60}})
        click(onRow(index, x));
    EXPECT_EQ(store().deleteNo(), 2);
    EXPECT_FALSE(m_puzzles[1]->isToDelete());
    EXPECT_FALSE(m_puzzles[0]->secondSelect());
    EXPECT_EQ(DozudazodUruzez::status(), DozudazodUruzez::Status::MainScreen);

    m_app.controller().listview()->setBulkDelete(false);
    EXPECT_EQ(m_app.findAll<GridThumbnail>().size(), 3U);
}

TEST_F(ListElementPuzzlesTest, ASwipedRowSnapsOpenOrShutAndOffersItsActions)
{
    // Both pulls start at 600 and end 70 and 80 to the left. The first turns back at the end and
    // snaps shut; the second doesn't and stays open.
    swipe(0, {560, 520, 530});
    EXPECT_EQ(offsetOf(0), 0);
    swipe(0, {560, 520});
    const double open = offsetOf(0);
    EXPECT_LT(open, -300);

    m_app.choose("Bookmark");
    EXPECT_GT(m_puzzles[0]->lastBookmarked(), 0);
    EXPECT_EQ(offsetOf(0), open);
    EXPECT_NE(m_app
                  .findAll([](const DisplayObject& object) {
                      const auto* field = dynamic_cast<const TextField*>(&object);
                      return field && field->text() == "Ada (♥)";
                  })
                  .size(),
              0U);
    m_app.choose("Bookmark");
    EXPECT_EQ(m_puzzles[0]->lastBookmarked(), 0);

    click(onRow(1, 60));
    EXPECT_EQ(offsetOf(0), 0);

    swipe(2, {560, 520});
    m_app.choose("Delete");
    EXPECT_EQ(store().getAllLoadedPuzzles(), (PuzzleList{m_puzzles[0], m_puzzles[1]}));
    EXPECT_FALSE(m_app.shows("Delete"));
}

TEST_F(ListElementPuzzlesTest, ALongSwipeDeletesUnlessItIsTakenBack)
{
    // The finger gets as far as 200, enough to delete, but is back at 340 when it lifts, so the
    // row only opens.
    swipe(1, {560, 200, 340});
    EXPECT_EQ(store().getAllLoadedPuzzles().size(), 3U);
    EXPECT_LT(offsetOf(1), 0);

    m_app.controller().listview()->resort();
    m_app.advance(clickTime);
    EXPECT_EQ(offsetOf(1), 0);

    swipe(1, {560, 200});
    EXPECT_EQ(store().getAllLoadedPuzzles(), (PuzzleList{m_puzzles[0], m_puzzles[2]}));
    // The remaining rows must not take over the offset of the deleted one.
    EXPECT_EQ(offsetOf(0), 0);
    EXPECT_EQ(offsetOf(2), 0);
}

TEST_F(ListElementPuzzlesTest, AnArmedRowIsDeletedOnlyWhenTheFingerLifts)
{
    playCat(1);
    for (const auto& [name, cancel] : m_app.interruptions()) {
        pull(1, {560, 200});
        // An offset beyond -400 shows that the row is armed; without that the interruption would
        // prove nothing.
        ASSERT_LT(offsetOf(1), -400) << name;
        cancel();
        m_app.advance(clickTime);
        // The finger lifts only after the interruption, and this late release must not delete the
        // puzzle.
        m_app.release();
        m_app.advance(clickTime);
        EXPECT_EQ(store().getAllLoadedPuzzles().size(), 3U) << name;
        EXPECT_EQ(offsetOf(1), 0) << name;
        EXPECT_FALSE(m_app.shows("Delete")) << name;
    }

    m_app.restart();
    m_app.advance(1500);
    // The restarted app has its own puzzle objects, so the list is filled again by id.
    for (int index = 0; index < 3; ++index)
        m_puzzles[index] = store().getExistantPuzzle(index + 1);
    ASSERT_EQ(store().getAllLoadedPuzzles().size(), 3U);
    store().loadPuzzleState(m_puzzles[1]);
    m_app.settle();
    ASSERT_TRUE(m_puzzles[1]->savedState());
    EXPECT_EQ(m_puzzles[1]->savedState()->getElement(0, 2)->character, "T");

    swipe(1, {560, 200});
    EXPECT_EQ(store().getAllLoadedPuzzles(), (PuzzleList{m_puzzles[0], m_puzzles[2]}));
}

TEST_F(ListElementPuzzlesTest, ARowLetGoOfArmedIsDeletedAlsoWhenTheListIsRebuiltDuringItsSlide)
{
    playCat(1);
    auto newer = sample::puzzleFields(4);
    // On top of the list, so that the rows below move to other slots.
    newer.publishDate += 86'400'000;
    struct Rebuild {
        const char* name;
        int index;
        std::function<void()> rebuild;
    };
    const Rebuild rebuilds[] = {
        {"a download", 1, [&] { m_puzzles.push_back(m_app.addPuzzle(newer)); }},
        {"a re-sort", 2, [&] { m_app.controller().listview()->resort(); }},
    };
    // The rebuild comes between the release and the next advance, while the row is still sliding.
    // The first round deletes puzzle 2 and adds 4, the second deletes 3, which leaves 1 and 4.
    // Deleted puzzles stay in m_puzzles, so the indexes keep their meaning.
    for (const auto& [name, index, rebuild] : rebuilds) {
        pull(index, {560, 200});
        m_app.release();
        rebuild();
        m_app.advance(clickTime);
        EXPECT_FALSE(store().gotThisPuzzleAlready(m_puzzles[index]->id())) << name;
    }
    const auto storedIds = [&] {
        std::vector<double> ids;
        for (const auto& puzzle : store().getAllLoadedPuzzles())
            ids.push_back(puzzle->id());
        return ids;
    };
    EXPECT_THAT(storedIds(), testing::UnorderedElementsAre(1, 4));

    m_app.restart();
    m_app.advance(1500);
    EXPECT_THAT(storedIds(), testing::UnorderedElementsAre(1, 4));
    // Puzzle 2 is the one playCat wrote into, so a game left behind by the deletion would turn up
    // here.
    const auto again = m_app.addPuzzle(sample::puzzleFields(2));
    store().loadPuzzleState(again);
    m_app.settle();
    EXPECT_FALSE(again->savedState()) << "a puzzle that comes again comes without the game of the deleted one";
}

TEST_F(ListElementPuzzlesTest, AnOpenRowFollowsItsPuzzleFromSlotToSlot)
{
    swipe(0, {560, 520});
    const double open = offsetOf(0);
    auto& first = static_cast<ListElement&>(*viewOf(0).parent()->parent());
    auto& second = static_cast<ListElement&>(*viewOf(1).parent()->parent());
    const int openRow = first.myNo();

    // Now no slot shows the open row, and the slot that did must not pass its offset on to puzzle
    // 1. When the second slot gets the old number, the row appears there, open as before.
    first.setNewNumber(second.myNo());
    EXPECT_EQ(offsetOf(1), 0);
    EXPECT_FALSE(m_app.shows("Delete"));
    second.setNewNumber(openRow);
    EXPECT_EQ(offsetOf(0), open);
    EXPECT_TRUE(second.showsSwipe());
}

TEST_F(ListElementPuzzlesTest, AHeaderCollapsesItsGroupAndCountsIt)
{
    const QString title = m_puzzles[0]->category()->category;
    m_app.choose(title);
    EXPECT_EQ(m_app.find<ListElementBasic>(), nullptr);
    m_app.choose("Notice");
    EXPECT_TRUE(m_app.shows("Welcome and enjoy!"));
    // A collapsed header adds the number of its puzzles to the title, hence the longer text to
    // tap.
    m_app.choose(title + " (3)");
    EXPECT_EQ(m_app.findAll<ListElementBasic>().size(), 3U);
}

TEST_F(ListElementPuzzlesTest, NoticesWrapTheirTextAndComposeEmails)
{
    const BitmapFont& font = BitmapFont::named("Aria2");
    // Leaves room for four and a half letters. The text breaks after the space, then inside the
    // long word after four letters, then after the hyphen.
    const double limit = 4.5 * (font.glyph('n')->width() + 2);
    EXPECT_EQ(ListElementInfo::calculateTextFieldSize("nn nnnnnn-nn", font, limit, font.size()),
              (QStringList{"nn ", "nnnn", "nn-", "nn"}));

    const QString signature = " \n\n " + OptionsDialog::theOptionsObject().userID();
    m_app.choose("Welcome and enjoy!");
    m_app.choose("All logos and names are trademarks of their respective owners");
    // From here on a tap composes nothing, so three taps on notices make two emails.
    m_app.social().emailAvailable = false;
    m_app.choose("Welcome and enjoy!");

    const auto& emails = m_app.social().composedEmails;
    ASSERT_EQ(emails.size(), 2U);
    EXPECT_EQ(emails[0].subject, "I know a constructor");
    EXPECT_TRUE(emails[0].body.endsWith("Theme preferences?" + signature));
    EXPECT_EQ(emails[1].body, "What is wrong? What can be improved? What do you like?lang:EN, Android" + signature);
}

class PuzzleTilesTest : public ListElementPuzzlesTest {
protected:
    PuzzleTilesTest()
        : ListElementPuzzlesTest(tabletScreen)
    {
    }

    void clickTile(int index) { click(AppDriver::centreOf(viewOf<ListElementBasic2>(index))); }
    QImage tilePicture(int index)
    {
        // Cuts 40 off each side, so that the inside of the tile is compared and not a mark at its
        // edge.
        const QRect tile = viewOf<ListElementBasic2>(index).boundsIn(nullptr).toRect();
        return m_app.screenshot().copy(tile.adjusted(40, 40, -40, -40));
    }
};

TEST_F(PuzzleTilesTest, ATileOpensSwitchesAndClosesTheDetails)
{
    clickTile(0);
    EXPECT_EQ(ListScreen1::myStatus(), ListScreenMode::Info);
    clickTile(1);
    EXPECT_EQ(ListElementBasic::chosenInfoPuzzle(), m_puzzles[1]);
    EXPECT_EQ(viewOf<ListElementBasic2>(0).mark(), std::nullopt);
    EXPECT_EQ(viewOf<ListElementBasic2>(1).mark(), rows::selectedColor);
    clickTile(1);
    EXPECT_EQ(ListScreen1::myStatus(), ListScreenMode::Puzzles);
    EXPECT_FALSE(m_puzzles[1]->secondSelect());
}

TEST_F(PuzzleTilesTest, ATileShowsTheSavedGameAlsoAfterARestartAndALostContext)
{
    const QImage blank = tilePicture(0);
    playCat(0);
    const QImage played = tilePicture(0);
    // Proves that the letters are visible at all; otherwise the comparisons below could match
    // blank pictures.
    EXPECT_NE(played, blank);

    m_app.loseContext();
    EXPECT_EQ(tilePicture(0), played);

    m_app.restart();
    m_app.advance(1500);
    // viewOf looks for this very puzzle, so it needs the object of the new run.
    m_puzzles[0] = store().getExistantPuzzle(1);
    EXPECT_EQ(tilePicture(0), played);
}

} // namespace
} // namespace dozu
