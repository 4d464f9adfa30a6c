/*
 * Shows a scrolling column of rows that several columns can share. The rows belong to a common
 * list, but hang in the display tree of one column at a time, and takeRows() moves them to the
 * column that calls it. The scroll offset is the y of m_inner, which dragging, inertia and the
 * scroll animation all change. On every frame step() brings the offset within its limits, then
 * updates the scrollbar and the visibility of the rows. A clicked row is marked red and its word
 * is passed to onClick.
 */
#include "games/dozudazodUruzez/menu/MenuColumn.h"

#include "platform/overlay/Shape.h"

#include <algorithm>

namespace dozu {
namespace {

constexpr double outlineWidth = 4;
constexpr double cornerRadius = 8;
constexpr QPointF wrapperPlace{2, 0};
constexpr QPointF windowCorner{-1, 2};
constexpr QSizeF windowMargins{8, 8};
constexpr double scrollbarRoom = 28;
constexpr double scrollbarTop = 5;
constexpr double scrollbarMargins = 12;
/// The offset of the rows at scroll position 0.
constexpr double scrollOrigin = 1;
constexpr double scrollDelayMilliseconds = 50;
constexpr double scrollSeconds = 0.2;

DisplayObjectPtr makeBackground(QSizeF size)
{
    const auto background = std::make_shared<Shape>();
    background->drawRoundRect({{outlineWidth / 2, outlineWidth / 2 - 1}, size}, cornerRadius, rgba(0xFFFFFF, 0.98),
                              QPen(rgba(0x333333, 0.1), outlineWidth / 2));
    background->setTouchable(false);
    return background;
}

} // namespace

// The first column creates the list of rows and publishes it through sharedRows, and later ones
// join it. The reference is weak, so it does not keep the list alive once the columns have let go
// of it.
MenuColumn::MenuColumn(QSizeF size, Handlers handlers, std::weak_ptr<Rows>& sharedRows)
    : m_size(size)
    , m_handlers(std::move(handlers))
    , m_rows(sharedRows.expired() ? std::make_shared<Rows>() : sharedRows.lock())
    , m_inertia([this] { return m_inner->y(); }, [this](double offset) { m_inner->setY(offset); })
    , m_tap(*m_rowsWrapper, {.onRecognized = [this](QPointF location) { activateRowAt(location); }})
    , m_drag(*m_rowsWrapper, {.onStep = [this](const TransformGesture::Step& step) { drag(step.offset); },
                              .onEnd =
                                  [this](TransformGesture::Outcome outcome) {
                                      m_inertia.release(outcome);
                                      m_handlers.onDragEnd(outcome);
                                  }})
{
    sharedRows = m_rows;
    addChild(makeBackground(size));
    addChild(m_rowsWrapper);
    m_rowsWrapper->setPosition(wrapperPlace);
    m_rowsWrapper->setClipRect(QRectF(windowCorner, size - windowMargins));
}

void MenuColumn::addWord(std::shared_ptr<const Word> word)
{
    const auto row = std::make_shared<MenuRow>(m_size.width(), std::move(word));
    // Rows are stacked without gaps: with heights of 40 they lie at 0, 40 and 80.
    if (!rows().empty())
        row->setY(rows().back()->y() + rows().back()->height());
    m_rows->push_back(row);
    // Only this column listens to the new row. Others that share the list have to call
    // addWordAlt().
    listenTo(*row);
}

void MenuColumn::addWordAlt()
{
    // For a column whose rows were added by another one: it creates none, but needs its own
    // subscriptions.
    for (const auto& row : rows())
        listenTo(*row);
}

void MenuColumn::listenTo(MenuRow& row)
{
    // The first column to hear of a tap sets the mark, so the others stay silent.
    m_subscriptions += row.listen(MenuRow::someoneClicked, [this, &row] {
        if (row.redMarker())
            return;
        row.setRedMarker(true);
        m_handlers.onClick(*row.theContent());
    });
}

void MenuColumn::finishinit()
{
    // The words should be in the list by now, as addWord() does not attach its row to m_inner.
    takeRows();
    m_scrollbarV.emplace(*this, m_size.height() - scrollbarMargins);
    m_scrollbarV->gpuSprite()->setPosition(m_size.width() - scrollbarRoom, scrollbarTop);
    addChild(m_scrollbarV->gpuSprite());
    m_subscriptions += onFrame([this] { step(); });
}

bool MenuColumn::holdsRows() const
{
    // The first row stands for all of them, because takeRows() moves them together. A row added
    // while this column already holds the others is therefore not attached by a later takeRows().
    return !rows().empty() && rows().front()->parent() == m_inner.get();
}

void MenuColumn::takeRows()
{
    if (holdsRows())
        return;
    for (const auto& row : rows())
        m_inner->addChild(row);
    cullRows();
}

void MenuColumn::markRed(const Word* word, bool onlyscroll)
{
    for (const auto& row : rows()) {
        const bool isSelected = row->theContent() == word;
        // With onlyscroll the marks stay as they are and only the position changes.
        if (!onlyscroll)
            row->setRedMarker(isSelected);
        if (isSelected)
            centre(*row);
    }
}

void MenuColumn::markLight(const Word* word, bool onlyscroll, const std::vector<const Word*>& others)
{
    for (const auto& row : rows()) {
        // This test comes first, so a word that is also among the others gets the second marker
        // and is not scrolled to.
        if (std::ranges::find(others, row->theContent()) != others.end()) {
            row->setLightMarker2(true);
        } else if (row->theContent() != word) {
            row->setLightMarker(false);
        } else {
            if (!onlyscroll)
                row->setLightMarker(true);
            centre(*row);
        }
    }
}

void MenuColumn::markDone(const Word* word)
{
    const auto row = std::ranges::find(rows(), word, &MenuRow::theContent);
    if (row != rows().end())
        (*row)->setDurchstrich(true);
}

void MenuColumn::demark()
{
    for (const auto& row : rows())
        row->setDurchstrich(false);
}

double MenuColumn::scrollPosV() const
{
    return std::clamp(-m_inner->y() - scrollOrigin, 0.0, maxScrollPosV());
}

void MenuColumn::setScrollPosV(double position)
{
    // Stored even if the method then returns early: a pending timer reads it only when it fires,
    // so the latest request decides where the animation goes.
    m_requestedScrollPos = std::clamp(position, 0.0, maxScrollPosV());
    if (m_requestedScrollPos == m_newScrollPos)
        return;
    m_newScrollPos = m_requestedScrollPos;
    m_scrollTimer.start(scrollDelayMilliseconds, [this] { animateScroll(); });
}

double MenuColumn::maxScrollPosV() const
{
    const double contentHeight = rows().empty() ? 0 : rows().back()->y() + rows().back()->height();
    // Content 500 high on a page of 300 can scroll by 200, while content shorter than the page
    // cannot scroll.
    return std::max(contentHeight - pageHeight(), 0.0);
}

double MenuColumn::pageHeight() const
{
    return m_size.height() - windowMargins.height();
}

void MenuColumn::centre(const MenuRow& row)
{
    // A row at 400 with a height of 40 on a page of 300 asks for 400 - 130 = 270, which puts it at
    // 130 to 170 on the page. Near either end, setScrollPosV() clamps the value and the row stays
    // off centre.
    setScrollPosV(row.y() + (row.height() - pageHeight()) / 2);
}

void MenuColumn::animateScroll()
{
    // Coasting or easing back would outlast the animation and carry the row away again.
    m_inertia.stop();
    m_newScrollPos = m_requestedScrollPos;
    // The target is capped at 0, the upper limit that step() enforces, so the column is not pulled
    // back after the animation.
    m_scrollTween.start({.from = m_inner->y(),
                         .to = std::min(scrollOrigin - m_requestedScrollPos, 0.0),
                         .seconds = scrollSeconds,
                         .onChange = [this](double offset) { m_inner->setY(offset); }});
}

void MenuColumn::activateRowAt(QPointF location)
{
    // Converting into m_inner's coordinates accounts for the scroll offset, so y can be compared
    // with the rows directly. A tap exactly on the border of two rows hits neither.
    const double y = m_inner->globalToLocal(location).y();
    const auto row =
        std::ranges::find_if(rows(), [y](const auto& row) { return row->y() < y && y < row->y() + row->height(); });
    if (row != rows().end())
        (*row)->activateMe();
}

void MenuColumn::drag(QPointF stageOffset)
{
    // The handler receives the offset in stage coordinates, while the inertia needs it in the
    // column's own.
    m_handlers.onDrag(stageOffset);
    m_inertia.dragBy(offsetIn(*this, stageOffset).y());
}

void MenuColumn::step()
{
    m_inertia.step();
    // Settling during the animation would have two movers compete for the same offset.
    if (!m_scrollTween.isPlaying())
        m_inertia.settleWithin(-maxScrollPosV(), 0);
    m_newScrollPos = scrollPosV();
    m_scrollbarV->refreshScrollbar();
    // The rows' visibility is shared with the other columns, so a column that does not hold them
    // must leave it alone.
    if (holdsRows())
        cullRows();
}

void MenuColumn::cullRows()
{
    // At an offset of -100 and a page of 300, the window covers 102 to 402. A row from 80 to 120
    // stays visible, and one from 60 to 100 is hidden.
    const double top = windowCorner.y() - m_inner->y();
    for (const auto& row : rows())
        row->setVisible(row->y() <= top + pageHeight() && row->y() + row->height() >= top);
}

void MenuColumn::disposeAll(bool nearly)
{
    m_subscriptions.clear();
    m_scrollTimer.stop();
    m_scrollTween.stop();
    m_inertia.stop();
    m_inner->removeChildren();
    // Clearing empties the list for every column that shares it. With nearly set, the others keep
    // their rows and only this column lets go.
    if (!nearly)
        m_rows->clear();
    // A fresh, unshared list keeps rows() usable after disposal.
    m_rows = std::make_shared<Rows>();
}

} // namespace dozu
