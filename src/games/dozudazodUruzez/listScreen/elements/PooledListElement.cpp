/*
 * Fills a list slot with the view of one row, borrowed from a pool that other slots share. Binding
 * a row looks up a recipe for its item, takes the view pooled under the recipe's key or makes it,
 * and hangs it in the container. Measuring a record or notice goes through the same lookup, so
 * asking for a height can make and pool a view that no slot shows yet. Because views are shared,
 * showing one empties the slot that held it before, and trimming the pool can empty slots too.
 */
#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

#include "games/dozudazodUruzez/listScreen/elements/ListDateElement.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementInfo.h"

namespace dozu {
namespace {

/// How far a view may reach into the next row.
constexpr double overlap = 2;

bool isRecord(const ListItem& item)
{
    return item && !item.is<ACategoryObject>() && !item.is<AInfoObject>();
}

} // namespace

PooledListElement::PooledListElement(DozudazodUruzez& controller, RowPool& pool)
    : m_controller(controller)
    , m_pool(pool)
    , m_container(add<Sprite>())
{
}

double PooledListElement::giveMeHeight(int no)
{
    const ListItem item = itemAt(no);
    if (!item)
        return giveMeMinHeight();
    // Headers have a fixed height, so no view is made for them here.
    if (item.is<ACategoryObject>())
        return ListDateElement::rowHeight;
    // The qualified call bypasses a subclass's override, which is written for records alone; a
    // notice is measured by its own view.
    return isRecord(item) ? contentHeight(item, no) : PooledListElement::contentHeight(item, no);
}

double PooledListElement::contentHeight(const ListItem& item, int no)
{
    return viewFor(recipeFor(item, no), item, no)->height();
}

bool PooledListElement::isLoaded(int no) const
{
    const ListItem item = itemAt(no);
    // The key is that of the ordinary row, so a view pooled as the sticky header does not count as
    // loaded.
    return item && m_pool.find(recipeFor(item, no).key);
}

void PooledListElement::updateLoaded(int no, RowUpdate casee)
{
    const ListItem item = itemAt(no);
    if (!isRecord(item))
        return;
    // A view that is not pooled is not made for the update; it gets its full setup when first
    // needed. The view keeps its own width, as it may hang in another slot or in none.
    if (const RowViewPtr view = m_pool.find(contentRecipe(item, no).key))
        view->setmeup(view->width(), item, no, casee);
}

void PooledListElement::disposeOld(const ListElement* regard)
{
    // The pool asks this only about views on stage, so `slotShowing` finds a slot here. Answering
    // false keeps the view; the slot in `regard` is spared that way.
    m_pool.trim([regard](const ListElementUpper& view) {
        PooledListElement* slot = slotShowing(view);
        if (slot == regard)
            return false;
        slot->reset();
        return true;
    });
}

void PooledListElement::setNewNumber(int no, bool invalidnumbers, bool addnew, RowUpdate casee)
{
    const ListItem item = itemAt(no);
    // An empty row never takes this exit, so clearing a slot always reaches `afterBinding`.
    if (no == myNo() && item && item == myPuzzle() && !invalidnumbers && !isOutdated())
        return;

    // The old view must go before the new one is looked up. Both can be the same pooled view, and
    // if it still hung here, `show` would reset this very slot and wipe the binding just made.
    dropView();
    setBinding(no, item);
    if (item) {
        const Recipe recipe = recipeFor(item, no, addnew);
        // `casee` is passed on only for a forced setup. Otherwise `viewFor` decides by item and
        // width, and then sets up in full.
        const bool isSetUpAgain = invalidnumbers || recipe.isSetUpAtEveryBinding;
        show(viewFor(recipe, item, no, isSetUpAgain ? std::optional(casee) : std::nullopt));
    }
    afterBinding();
}

void PooledListElement::pressed(QPointF point)
{
    if (m_view)
        m_view->pressed(point);
}

void PooledListElement::unpressed(QPointF point)
{
    if (m_view)
        m_view->unpressed(point);
}

void PooledListElement::clicked(QPointF point)
{
    // A click may rebuild the list, and so take the view out of this slot and out of the pool.
    if (const RowViewPtr view = m_view)
        view->clicked(point);
}

bool PooledListElement::isTranforming() const
{
    return m_view && m_view->isTransforming();
}

void PooledListElement::onTransform(const TransformGesture::Step& step)
{
    if (m_view)
        m_view->onTransform(step);
}

void PooledListElement::untransform(bool reset)
{
    if (m_view && m_view->isTransforming())
        m_view->untransform(reset);
}

PooledListElement* PooledListElement::slotShowing(const ListElementUpper& view)
{
    // A shown view hangs in the container and the container in the slot, hence two parents up. The
    // cast relies on pooled views being put on stage by `show` alone.
    return view.onStage() ? static_cast<PooledListElement*>(view.parent()->parent()) : nullptr;
}

PooledListElement::Recipe PooledListElement::recipeFor(const ListItem& item, int no, bool isSticky) const
{
    if (const auto header = item.as<ACategoryObject>()) {
        // Every sticky header shares one key and so one view, which is why it is set up again at
        // each binding and kept out of the trim lists. An ordinary header with id 7 has the key
        // "date-7-" and can be trimmed.
        return {.key = isSticky ? QStringLiteral("overdate--") : RowPool::key("date", {header->id}),
                .make = [this, isSticky] { return std::make_shared<ListDateElement>(m_controller, isSticky); },
                .trimList = isSticky ? RowPool::TrimList::None : RowPool::TrimList::Main,
                .isSetUpAtEveryBinding = true};
    }
    if (const auto notice = item.as<AInfoObject>()) {
        return {.key = RowPool::key("info", {static_cast<double>(notice->id)}),
                .make = [] { return std::make_shared<ListElementInfo>(); }};
    }
    return contentRecipe(item, no);
}

RowViewPtr PooledListElement::viewFor(const Recipe& recipe, const ListItem& item, int no,
                                      std::optional<RowUpdate> update)
{
    RowViewPtr view = m_pool.find(recipe.key);
    if (!view) {
        view = recipe.make();
        m_pool.add(recipe.key, view, recipe.trimList);
    }
    // A pooled view is handed back untouched when item and width still match and no update was
    // asked for.
    if (update || view->item() != item || view->width() != width())
        view->setmeup(width(), item, no, update.value_or(RowUpdate::Full));
    return view;
}

void PooledListElement::show(RowViewPtr view)
{
    // The former slot is emptied first, or it would go on passing touches to a view that now hangs
    // here.
    if (PooledListElement* slot = slotShowing(*view))
        slot->reset();
    m_view = std::move(view);
    m_container->addChild(m_view);
    // The view may have left its last slot while pressed, so its highlight is cleared.
    m_view->unpressed({});
    setMeasuredHeight(m_view->height());
    setClipRect(QRectF(0, 0, width(), height() + overlap));
}

void PooledListElement::dropView()
{
    // A view that leaves its slot under the finger was not let go.
    PooledListElement::untransform(true);
    // `m_view` is already null while the view is being removed, so a call that comes back to this
    // slot finds it empty.
    m_container->removeChild(std::exchange(m_view, nullptr));
}

void PooledListElement::reset()
{
    dropView();
    // Number -1 with no item marks the slot as unbound, so the next `setNewNumber` cannot be
    // skipped.
    setBinding(-1, {});
    afterBinding();
}

} // namespace dozu
