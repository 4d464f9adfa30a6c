#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElement.h"
#include "games/dozudazodUruzez/listScreen/elements/RowPool.h"

namespace dozu {

class DozudazodUruzez;

/// A slot that borrows the view of its row from a pool, and passes touches and horizontal drags on to it. It knows
/// group headers and notices; a subclass names the rows (`itemAt`), the pool and the view of its list's records.
/// A view hangs in one slot at most: the slot that loses it is left empty.
class PooledListElement : public ListElement {
public:
    double giveMeHeight(int no) override;
    bool isLoaded(int no) const override;
    void updateLoaded(int no, RowUpdate casee) override;
    void disposeOld(const ListElement* regard) override;
    void setNewNumber(int no, bool invalidnumbers = false, bool addnew = false,
                      RowUpdate casee = RowUpdate::Full) override;

    /// Follows a view that has grown or shrunk since it was bound.
    double height() const override { return m_view ? m_view->height() : ListElement::height(); }

    void pressed(QPointF point) override;
    void unpressed(QPointF point) override;
    void clicked(QPointF point) override;

    bool isTranforming() const override;
    void onTransform(const TransformGesture::Step& step) override;
    void untransform(bool reset = false) override;

    /// Null while the slot is empty.
    const RowViewPtr& view() const { return m_view; }

protected:
    /// Where the view of a row is pooled, and how it is made.
    struct Recipe {
        QString key;
        std::function<RowViewPtr()> make;
        RowPool::TrimList trimList = RowPool::TrimList::Main;
        /// Otherwise a pooled view is set up again only for `invalidnumbers`, another item or another width.
        bool isSetUpAtEveryBinding = false;
    };

    /// The pool must outlive every binding; it is a `ClassWide` of the subclass.
    PooledListElement(DozudazodUruzez& controller, RowPool& pool);

    DozudazodUruzez& controller() const { return m_controller; }
    /// Holds the view.
    Sprite& container() const { return *m_container; }

    /// For a view that is made from the controller alone.
    template <typename View>
    Recipe recipeOf(QString key, RowPool::TrimList trimList = RowPool::TrimList::Main) const
    {
        return {std::move(key), [this] { return std::make_shared<View>(m_controller); }, trimList};
    }

    /// For an item that is neither a header nor a notice.
    virtual Recipe contentRecipe(const ListItem& item, int no) const = 0;
    /// By default the height of the row's own view, which is made and pooled for the purpose.
    virtual double contentHeight(const ListItem& item, int no);
    /// Whether the bound row is to be bound again although its number and item are the same.
    virtual bool isOutdated() const { return false; }
    /// Runs after every binding that was not skipped, also one that left the slot empty.
    virtual void afterBinding() {}

private:
    static PooledListElement* slotShowing(const ListElementUpper& view);

    Recipe recipeFor(const ListItem& item, int no, bool isSticky = false) const;
    RowViewPtr viewFor(const Recipe& recipe, const ListItem& item, int no, std::optional<RowUpdate> update = {});
    void show(RowViewPtr view);
    void dropView();
    void reset();

    DozudazodUruzez& m_controller;
    RowPool& m_pool;
    SpritePtr m_container;
    RowViewPtr m_view;
};

} // namespace dozu
