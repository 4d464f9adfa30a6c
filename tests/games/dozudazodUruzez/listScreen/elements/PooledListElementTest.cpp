/*
 * Checks how slots share the views of a RowPool and when the pool gives views up. A Slot that gets
 * a row number draws its view from the pool by the key in contentRecipe(), and the CountingView
 * made there records its set-ups for the test to read back. The rows belong to the fixture and the
 * pool to the test body.
 */
#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

#include "support/app/AppDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class CountingView : public ListElementUpper {
public:
    double height() const override { return 100 + rowNumber(); }

    std::vector<RowUpdate> setUps;

private:
    void layOut(RowUpdate casee) override { setUps.push_back(casee); }
};

class Slot : public PooledListElement {
public:
    Slot(DozudazodUruzez& controller, RowPool& pool, const ListRows& rows)
        : PooledListElement(controller, pool)
        , m_rows(rows)
    {
        // The width comes before the first row number, because a later change of width sets a
        // loaded view up again and would add a Full entry.
        setWidth(676);
    }

    ListElementPtr makeHeaderSlot() const override { return nullptr; }
    ListItem itemAt(int no) const override { return rowAt(m_rows, no); }
    // Needs a slot that holds a view. The cast is valid because contentRecipe() makes no other
    // kind.
    const std::vector<RowUpdate>& setUps() const { return static_cast<CountingView&>(*view()).setUps; }

private:
    Recipe contentRecipe(const ListItem&, int no) const override
    {
        return {RowPool::key("basic", {static_cast<double>(no)}), [] { return std::make_shared<CountingView>(); }};
    }

    const ListRows& m_rows;
};

class PooledListElementTest : public testing::Test {
protected:
    PooledListElementTest()
    {
        for (int row = 1; row <= 6; ++row)
            m_rows.emplace_back(std::make_shared<ABasicInfoObject>());
    }

    std::shared_ptr<Slot> slot(RowPool& pool, int no)
    {
        auto slot = std::make_shared<Slot>(m_app.controller(), pool, m_rows);
        slot->setNewNumber(no);
        return slot;
    }

    static std::string loadedRows(const Slot& slot)
    {
        std::string rows;
        for (int no = 1; no <= 6; ++no)
            rows += slot.isLoaded(no) ? std::to_string(no) : "";
        return rows;
    }

    AppDriver m_app;
    ListRows m_rows;
};

TEST_F(PooledListElementTest, AViewIsSetUpOnceAndHangsInOneSlot)
{
    using enum RowUpdate;
    RowPool pool({80, 20}, {80, 20});
    const auto first = slot(pool, 0);
    EXPECT_EQ(first->height(), 50);

    for (const int no : {2, 2, 3, -1, 2})
        first->setNewNumber(no);
    // Row 2 was left for 3 and -1 and taken up again, yet its view has one set-up, as the pool
    // kept it meanwhile.
    EXPECT_EQ(first->setUps(), std::vector{Full});
    EXPECT_EQ(first->clipRect(), QRectF(0, 0, 676, 104));

    first->updateLoaded(2, Light);
    first->setWidth(636);
    EXPECT_EQ(first->setUps(), (std::vector{Full, Light, Full}));
    EXPECT_EQ(first->view()->width(), 636);

    const RowViewPtr view = first->view();
    const auto second = slot(pool, 2);
    // The second slot takes the view over and lays it out at its own width of 676. The first falls
    // back to -1 but keeps the height of 102.
    EXPECT_TRUE(second->contains(view.get()));
    EXPECT_EQ(view->width(), 676);
    EXPECT_EQ(first->myNo(), -1);
    EXPECT_FALSE(first->myPuzzle());
    EXPECT_EQ(first->height(), 102);
}

TEST_F(PooledListElementTest, TrimmingFreesTheOldestViewsThatItMay)
{
    RowPool pool({.limit = 6, .amount = 2}, {80, 20});
    const auto shown = slot(pool, 1);
    for (int no = 2; no <= 5; ++no)
        EXPECT_EQ(shown->giveMeHeight(no), 100 + no);
    shown->disposeOld(nullptr);
    EXPECT_EQ(loadedRows(*shown), "12345");
    shown->giveMeHeight(6);
    // Six views reach the limit of 6, so two go. Row 1 is the oldest but on show, which leaves 2
    // and 3.
    shown->disposeOld(nullptr);
    EXPECT_EQ(loadedRows(*shown), "1456");

    RowPool eagerPool({.limit = 3, .amount = 1, .freesShownViews = true}, {80, 20});
    const std::array all{slot(eagerPool, 1), slot(eagerPool, 2), slot(eagerPool, 3)};
    // Shown views may go here, but the slot passed in keeps its own, so row 2 goes instead of the
    // older row 1.
    all[0]->disposeOld(all[0].get());
    EXPECT_EQ(loadedRows(*all[0]), "13");
    EXPECT_EQ(all[1]->myNo(), -1);
    all[1]->setNewNumber(2);
    EXPECT_TRUE(all[1]->view());
}

} // namespace
} // namespace dozu
