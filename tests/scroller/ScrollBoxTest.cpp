/*
 * Runs a scroll list inside the real app, but with scripted rows, and checks its layout, touch
 * handling, coasting, pull to refresh and programmed glides. A `Script` gives the slots their
 * rows, heights and marks, and takes back what the list did to them. The fixture puts the list in
 * the place of the app's list screen; its helpers turn distances into finger strokes and read the
 * result off the stage. Expected positions follow from the scripted heights: a category is 49 high
 * and a row 100, so a group of three rows takes 349.
 */
#include "scroller/ScrollBox.h"

#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "support/app/AppDriver.h"

#include <gmock/gmock.h>

#include <set>

namespace dozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by every slot of the list, the sticky header included. Row numbers start at 1, so row
// `no` is `rows[no - 1]`.
struct Script {
    struct Row {
        ListItem item;
        double height;
    };

    std::vector<Row> rows;
    std::set<int> lastPlayed;
    std::set<int> selected;

    QStringList touches;
    std::set<int> everBound;
    int setUps = 0;
};

/// A slot that shows nothing and notes what is done to it. All rows but the categories can be swiped.
class ScriptedSlot : public ListElement {
public:
    explicit ScriptedSlot(Script& script)
        : m_script(script)
    {
    }

    bool isSticky = false;

    ListElementPtr makeHeaderSlot() const override { return std::make_shared<ScriptedSlot>(m_script); }
    ListItem itemAt(int no) const override
    {
        // Numbers outside the list give an empty item, which leaves the slot without content.
        return no >= 1 && no <= std::ssize(m_script.rows) ? m_script.rows[no - 1].item : ListItem();
    }
    bool iSecondSelect(int no) const override { return m_script.selected.contains(no); }
    bool isLastPlayed(int no) const override { return m_script.lastPlayed.contains(no); }
    double giveMeHeight(int no) override { return m_script.rows.at(no - 1).height; }

    void setNewNumber(int no, bool invalidnumbers, bool addnew, RowUpdate) override
    {
        isSticky = addnew;
        setBinding(no, itemAt(no));
        // This return must come before the height is looked up, as `giveMeHeight` throws for a
        // number without a row. It also keeps the sticky header out of `everBound` and `setUps`.
        if (!myPuzzle() || addnew)
            return setMeasuredHeight(49);
        setMeasuredHeight(giveMeHeight(no));
        m_script.everBound.insert(no);
        m_script.setUps += invalidnumbers;
    }

    void pressed(QPointF) override { note("press"); }
    void unpressed(QPointF) override { note("release"); }
    void clicked(QPointF point) override { note(QString("click %1,%2").arg(qRound(point.x())).arg(qRound(point.y()))); }
    bool isTranforming() const override { return m_isSwiped; }
    // A category refuses the swipe by staying untransformed, which leaves the drag to the list.
    void onTransform(const TransformGesture::Step&) override { m_isSwiped = !isCategory(); }
    void untransform(bool reset) override
    {
        // The swipe ends either way, but only one that was let go, not one that was reset, is
        // noted.
        if (std::exchange(m_isSwiped, false) && !reset)
            note("swipe");
    }

private:
    void note(const QString& what) { m_script.touches << QString("%1 %2").arg(myNo()).arg(what); }

    Script& m_script;
    bool m_isSwiped = false;
};

/// A list of 676 by 1000 at the screen's top left, in place of the list screen.
class ScrollBoxTest : public testing::Test {
protected:
    ScrollBoxTest()
    {
        ListScreen1& screen = *app.controller().listview();
        // The new list joins the parent that is reached through the old screen, so the old screen
        // leaves only afterwards.
        box = screen.parent()->add<ScrollBox>(
            app.controller(), ListSetup{.makeSlot = [this] { return std::make_shared<ScriptedSlot>(script); },
                                        .slotCount = 15,
                                        .window = {676, 1000}});
        screen.removeFromParent();
    }

    /// Groups of a category, 49 high, and `size` rows of 100.
    void showGroups(int groups, int size)
    {
        script.rows.clear();
        for (int group = 0; group < groups; ++group) {
            script.rows.push_back({std::make_shared<ACategoryObject>(), 49});
            for (int row = 0; row < size; ++row)
                script.rows.push_back({std::make_shared<AInfoObject>(), 100});
        }
        box->reinit(static_cast<int>(script.rows.size()));
    }

    double position() const { return box->renderer().scrollY(); }
    DragElement::Status pullStatus() const { return box->renderer().dragElement()->myStatus(); }

    /// Puts a finger down and moves the content by exactly `distance`, slowly at the end.
    void pull(double distance)
    {
        const QPointF start = app.at(300, distance > 0 ? 50 : 950);
        app.press(start);
        // The extra slop is used up before the drag counts, so the content moves by `distance`
        // alone. `pull(-319)` starts at 950 and moves the finger up by 319 units plus the slop.
        app.move(start + app.at(0, distance) + QPointF(0, std::copysign(app.slop(), distance)));
        // The finger rests before it lifts, so that the release does not set the list coasting.
        app.advance(400);
    }
    void scrollBy(double distance)
    {
        // Scrolling towards the end of the list takes a finger that moves up, hence the sign.
        pull(-distance);
        app.release();
        app.advance(100);
    }

    // `find` returns the topmost slot, so this relies on the header lying above the rows.
    ScriptedSlot& stickyHeader() { return *app.find<ScriptedSlot>(); }

    std::vector<int> shownRows()
    {
        std::vector<int> rows;
        for (const ScriptedSlot* slot : app.findAll<ScriptedSlot>()) {
            if (slot->isSticky || !slot->myPuzzle())
                continue;
            rows.push_back(slot->myNo());
            // Each slot must lie where the renderer has its row; `getElementPos` counts from 0,
            // the slots from 1.
            EXPECT_EQ(slot->y(), box->renderer().getElementPos(slot->myNo() - 1));
        }
        return rows;
    }

    QStringList touchesOf(const std::function<void()>& gesture)
    {
        gesture();
        // Long enough for a delayed press or click to be noted before the touches are taken out.
        app.advance(1200);
        return std::exchange(script.touches, {});
    }

    // Declared before `app`, so that it outlives the slots, which hold a reference to it.
    Script script;
    AppDriver app;
    std::shared_ptr<ScrollBox> box;
};

TEST_F(ScrollBoxTest, ShowsTheRowsInItsWindowUnderAStickyCategory)
{
    showGroups(40, 3);
    // Row 13 starts at 3 * 349 = 1047, just below the window of 1000, and is already bound.
    EXPECT_THAT(shownRows(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));

    // The second category is 30 below the top edge and pushes the first one out.
    scrollBy(319);
    ASSERT_EQ(position(), 319);
    EXPECT_EQ(stickyHeader().myNo(), 1);
    // The second category starts at 349, and the header ends where it begins: 349 - 49 = 300.
    EXPECT_EQ(stickyHeader().y(), 300);
    EXPECT_EQ(shownRows().front(), 4);
    EXPECT_EQ(shownRows().back(), 16);
    EXPECT_GT(script.setUps, 0) << "a move of 300 or more sets the rows up again";

    script.setUps = 0;
    scrollBy(100);
    EXPECT_EQ(stickyHeader().myNo(), 5);
    EXPECT_EQ(stickyHeader().y(), 419);
    EXPECT_EQ(script.setUps, 0);

    // A row that has grown since it was measured moves the others down when it comes into view.
    script.rows[19].height = 140;
    scrollBy(500);
    // Index 20 is row 21, the sixth category. Five groups lie above it, one of them 40 higher than
    // first measured, which makes 1785.
    EXPECT_EQ(box->renderer().getElementPos(20), 5 * 349 + 40);
    EXPECT_THAT(shownRows(), testing::Contains(21));

    // Collapsed groups need more slots than the list was given.
    showGroups(60, 0);
    // At 49 each, 21 categories reach into the window and one more waits below it, against a
    // `slotCount` of 15.
    EXPECT_EQ(shownRows().size(), 22U);
}

TEST_F(ScrollBoxTest, ARebuiltListCentresItsSelectedRowOrKeepsItsPlace)
{
    const struct {
        std::set<int> lastPlayed;
        std::set<int> selected;
        // A row's middle goes to the window's middle: row 22 starts at 49 + 20 * 100 = 2049, so
        // 2099 - 500 = 1599. The last of several played rows counts, and a selected row goes
        // before them. Row 3 would give a negative position and row 51 one past the end, so they
        // stop at 0 and 5049 - 1000 = 4049.
        double position;
    } cases[] = {{{}, {}, 0}, {{3}, {}, 0}, {{12, 22}, {}, 1599}, {{22}, {12}, 599}, {{51}, {}, 4049}};
    for (const auto& c : cases) {
        script.lastPlayed = c.lastPlayed;
        script.selected = c.selected;
        showGroups(1, 50);
        EXPECT_EQ(position(), c.position);
    }

    box->reinit(31, {.maintainScroll = true});
    // The kept place of 4049 is past the end of the shorter list, which is 3049 high, so it
    // becomes 3049 - 1000.
    EXPECT_EQ(position(), 2049);

    script.rows = {{std::make_shared<AInfoObject>(), 80.6}, {std::make_shared<AInfoObject>(), 80.6}};
    box->reinit(2, {.maintainScroll = true});
    EXPECT_EQ(position(), 0);
    // The total takes each height as a whole number, 80 + 80, while the positions keep the
    // fraction.
    EXPECT_EQ(box->renderer().totalHeight(), 160);
    EXPECT_EQ(box->renderer().getElementPos(1), 80.6);

    box->reinit(0);
    // The script still has this row but the list, now of length 0, does not; the call must do
    // nothing.
    box->scrollTo(script.rows[1].item);
    EXPECT_THAT(touchesOf([&] { app.tap(app.at(100, 100)); }), IsEmpty());
    EXPECT_THAT(shownRows(), IsEmpty());
}

TEST_F(ScrollBoxTest, OnlyADeliberateTapClicksARow)
{
    showGroups(2, 3);
    // Row 3 starts at 49 + 100 = 149, so the finger is 20 below its top, as the clicks report.
    const QPointF onRow = app.at(100, 169);
    const auto holding = [&](double milliseconds) { return touchesOf([&] { app.hold(onRow, milliseconds); }); };
    EXPECT_THAT(holding(20), IsEmpty());
    EXPECT_THAT(holding(100), ElementsAre("3 press", "3 release", "3 click 105,20"));
    EXPECT_THAT(holding(500), ElementsAre("3 press", "3 press", "3 release", "3 click 105,20"));
    EXPECT_THAT(holding(1100), ElementsAre("3 press", "3 release"));

    EXPECT_THAT(touchesOf([&] { app.tap(app.at(100, 20)); }), IsEmpty()) << "the sticky header";
    EXPECT_THAT(touchesOf([&] { app.tap(app.at(100, 900)); }), IsEmpty()) << "below the last row";
    EXPECT_THAT(touchesOf([&] { app.drag(onRow, app.at(100, 0), 150); }), IsEmpty());
    // A rebuild right after the tap drops the pending click, yet the pressed row is still
    // released.
    EXPECT_THAT(touchesOf([&] {
                    app.tap(onRow);
                    box->reinit(8);
                }),
                ElementsAre("3 press", "3 release"));

    showGroups(1, 200);
    app.fling(app.at(300, 900), app.at(300, 300));
    // Held on a resting row, 300 ms would lie between the 100 and 500 that click above.
    EXPECT_THAT(touchesOf([&] { app.hold(onRow, 300); }), IsEmpty()) << "the rows run on under the finger";
}

TEST_F(ScrollBoxTest, CoastsBouncesAndLeavesSidewaysDragsToTheRow)
{
    showGroups(10, 3);
    // The first move is mostly sideways, so row 7, which spans 498 to 598, keeps the finger even
    // when it then goes 290 up.
    EXPECT_THAT(touchesOf([&] {
                    app.press(app.at(500, 500));
                    app.move(app.at(400, 490));
                    app.move(app.at(400, 200));
                    app.release();
                }),
                ElementsAre("7 swipe"));
    EXPECT_EQ(position(), 0);

    // A category does not take the drag, so the list does from the second step on.
    app.press(app.at(500, 370));
    app.move(app.at(400, 360));
    app.move(app.at(400, 260));
    app.advance(400);
    app.release();
    // Only the second step of 100 counts; the 10 units of the first are not made up for.
    EXPECT_EQ(position(), 100);

    // At 40 units a frame the list coasts for 40 * 0.92 / (1 - 0.92).
    app.press(app.at(300, 900));
    for (int frame = 1; frame <= 16; ++frame) {
        app.move(app.at(300, 900 - 40 * frame));
        // One frame a move makes the speed at release 40 units a frame.
        app.advanceFrames();
    }
    app.release();
    const double released = position();
    EXPECT_GT(app.find<ScrollIndicator>()->alpha(), 0);
    app.advance(3000);
    EXPECT_NEAR(position() - released, 460, 2);
    EXPECT_EQ(app.find<ScrollIndicator>()->alpha(), 0);

    app.fling(app.at(300, 950), app.at(300, 50), 60);
    app.advance(3000);
    // The end of the list: 10 * 349 - 1000.
    EXPECT_EQ(position(), 2490);

    showGroups(1, 2);
    scrollBy(200);
    app.advance(800);
    // At 249 the content is shorter than the window, so the list springs back and shows no
    // indicator.
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(app.find<ScrollIndicator>());
}

TEST_F(ScrollBoxTest, APullOfFarEnoughHoldsTheListOpenUntilTheDownloadEnds)
{
    using enum DragElement::Status;
    showGroups(10, 3);
    // The app's start has made requests of its own, which must not count here.
    app.backend().clearRequests();
    // The threshold lies between this pull and the one of 190: one unit less starts no request.
    pull(189);
    EXPECT_EQ(pullStatus(), Pull);
    app.release();
    app.advance(800);
    EXPECT_EQ(position(), 0);
    EXPECT_THAT(app.backend().requests(), IsEmpty());

    // With the replies held back the download stays under way, and the clock has to run on
    // regardless.
    app.backend().stall();
    app.setWaitsForWork(false);
    pull(190);
    EXPECT_EQ(pullStatus(), Release);
    app.release();
    app.advance(1000);
    EXPECT_EQ(position(), -120);

    // `allowNeg` lets the rebuilt list keep its place above the first row, which would otherwise
    // be out of range.
    box->reinit(40, {.maintainScroll = true, .allowNeg = true});
    pull(300);
    app.release();
    app.advance(1000);
    EXPECT_EQ(position(), -120);
    EXPECT_EQ(pullStatus(), Downloading);

    app.backend().recover();
    app.setWaitsForWork(true);
    app.advance(1000);
    EXPECT_EQ(position(), 0);
    // The second pull, made during the download, asked for nothing more.
    EXPECT_EQ(app.backend().requests(endpoint::catalogue).size(), 1U);
}

TEST_F(ScrollBoxTest, ACancelledDragReleasesNoRowStartsNoDownloadAndOnlySettles)
{
    app.backend().clearRequests();
    for (const auto& [name, cancel] : app.interruptions()) {
        showGroups(10, 3);
        EXPECT_THAT(touchesOf([&] {
                        app.press(app.at(500, 500));
                        app.move(app.at(400, 490));
                        app.move(app.at(200, 490));
                        cancel();
                        // The finger lifts after the cancel on purpose: a late release must not
                        // complete the swipe.
                        app.release();
                    }),
                    IsEmpty())
            << name;

        pull(300);
        ASSERT_EQ(pullStatus(), DragElement::Status::Release) << name;
        cancel();
        app.release();
        app.advance(1000);
        EXPECT_EQ(position(), 0) << name;
        EXPECT_THAT(app.backend().requests(endpoint::catalogue), IsEmpty()) << name;

        app.press(app.at(300, 900));
        for (int frame = 1; frame <= 10; ++frame) {
            app.move(app.at(300, 900 - 40 * frame));
            app.advanceFrames();
        }
        // Taken before the cancel. At 40 units a frame an ordinary release would carry the list on
        // by about 460.
        const double cancelled = position();
        cancel();
        app.release();
        app.advance(1000);
        EXPECT_EQ(position(), cancelled) << name << ": the list stops where the finger left it";
    }
}

TEST_F(ScrollBoxTest, ALongGlideSkipsTheRowsOnItsWay)
{
    showGroups(1, 1000);
    box->scrollTo(script.rows[800].item);
    app.advance(1200);
    // `scrollTo` centres: row 801 starts at 49 + 799 * 100 = 79949, so its middle, 79999, less
    // 500.
    EXPECT_EQ(position(), 79499);
    // Binding every row on the way would make this about 800.
    EXPECT_LT(script.everBound.size(), 60U);

    box->resScrollTo(1000);
    app.advance(1200);
    EXPECT_EQ(position(), box->getMaxScroll());

    box->resScrollTo(991);
    box->resScrollTo(985);
    app.advance(800);
    // `resScrollTo` counts from 0 and puts the row at the top: 49 + 984 * 100. The later call
    // replaces the glide to 991.
    EXPECT_EQ(position(), 98449);

    // A row that an index named before the list shrank takes the list to its end.
    box->resScrollTo(5000);
    app.advance(1200);
    EXPECT_EQ(position(), box->getMaxScroll());

    // A finger ends the glide where it is.
    box->resScrollTo(0);
    app.advance(100);
    scrollBy(10);
    app.advance(1200);
    EXPECT_GT(position(), 97000);
}

} // namespace
} // namespace dozu
