/*
 * Draws a scrolled list with a pool of slots that are bound to rows as these come near the window.
 * render2 moves the layer, binds slots when the range of rows has changed or a slot has lost its
 * row, places them, and then updates the pull and sticky headers. Tops and heights come from
 * m_rows, which reinit fills by asking the surveyor about each row. A slot's number is its row
 * plus 1; 0 stands for no category and -1 for an idle slot.
 */
#include "scroller/RowRenderer.h"

#include <cmath>

namespace dozu {
namespace {

/// A move of this size between two draws sets the whole window up again.
constexpr double jumpDistance = 300;
constexpr double bottomMargin = 50;
constexpr int rowsKeptAbove = 2;
constexpr double tapShift = 5;
constexpr double heightTolerance = 0.01;

constexpr QMarginsF noElementsMargins{16, 24, 16, 0};
constexpr double noElementsSize = 24;
constexpr QRgb noElementsColor = 0x59636E;

TextFieldPtr makeNoElementsText(const ListSetup& setup)
{
    const QRectF box = QRectF({}, setup.window) - noElementsMargins;
    auto text = std::make_shared<TextField>(
        box.width(), box.height(), setup.noElementsText,
        TextStyle{.font = "Aria2", .size = noElementsSize, .color = noElementsColor, .vAlign = VAlign::Top});
    text->setPosition(box.topLeft());
    return text;
}

} // namespace

RowRenderer::RowRenderer(DozudazodUruzez& controller, ListSetup setup)
    : m_setup(std::move(setup))
    , m_surveyor(m_setup.makeSlot())
{
    std::generate_n(std::back_inserter(m_spareSlots), m_setup.slotCount, m_setup.makeSlot);
    if (m_setup.isBasic) {
        m_noElementsText = makeNoElementsText(m_setup);
        addChild(m_noElementsText);
    } else {
        m_stickyHeader = m_surveyor->makeHeaderSlot();
        m_layer->addChild(m_stickyHeader);
        m_dragElement = m_layer->add<DragElement>(controller);
        m_dragElement->setY(-m_dragElement->height());
        m_dragElement->setmeup(DragElement::Status::Idle, true);
    }
    setSlotWidth(width());
}

void RowRenderer::setScrollY(double position)
{
    // Halves round upwards on both sides of 0: 2.5 gives 3 and -2.5 gives -2, where std::round
    // would give -3.
    m_scrollY = std::floor(position + 0.5);
}

void RowRenderer::setSlotWidth(double width)
{
    if (width == slotWidth())
        return;
    // The default range runs from 0 to -1 and so holds no row: the bound slots all go back to the
    // spares, and takeSpareSlot gives them the new width.
    keepOnly({});
    m_surveyor->setWidth(width);
    if (m_setup.isBasic)
        return;
    m_stickyHeader->setNewNumber(0, false, true);
    m_stickyHeader->setWidth(width);
    m_dragElement->setWidth(width);
}

double RowRenderer::reinit(int elementsNo, bool setsUpEveryRow)
{
    keepOnly({});
    m_surveyor->afterReinit();
    m_surveyor->disposeOld(nullptr);
    if (m_stickyHeader)
        m_stickyHeader->setNewNumber(0, false, true);
    if (m_noElementsText)
        m_noElementsText->setVisible(elementsNo == 0);

    m_rows = {};
    std::optional<int> selected;
    std::optional<int> lastPlayed;
    for (int row = 0; row < elementsNo; ++row) {
        const int no = row + 1;
        if (setsUpEveryRow || m_surveyor->isLoaded(no))
            m_surveyor->setNewNumber(no, true);
        m_rows.append(m_surveyor->giveMeHeight(no), m_surveyor->isACategory(no));
        if (m_surveyor->iSecondSelect(no))
            selected = row;
        if (m_surveyor->isLastPlayed(no))
            lastPlayed = row;
    }
    m_surveyor->setNewNumber(-1);
    // The last row that matches wins, and a selected row goes before a last-played one. With
    // neither, row 0 gives position 0.
    return centringPosition(selected.value_or(lastPlayed.value_or(0)));
}

void RowRenderer::updateAllElements(RowUpdate casee)
{
    for (int no = 1; no <= rowCount(); ++no) {
        if (m_surveyor->isLoaded(no))
            m_surveyor->updateLoaded(no, casee);
    }
}

double RowRenderer::centringPosition(int row) const
{
    // Also covers an empty list, whose table has no height for row 0.
    if (row == 0)
        return 0;
    // A row of height 60 at 1000 in a window of 400 gives 1000 + (60 - 400) / 2 = 830, which
    // centres it unless an end of the list is nearer.
    return std::clamp(m_rows.top(row) + (m_rows.height(row) - height()) / 2, 0.0, maxScroll());
}

double RowRenderer::determineScrollPosForItem(const ListItem& item) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (m_surveyor->itemAt(row + 1) == item)
            return centringPosition(row);
    }
    return 0;
}

std::optional<RowRenderer::Hit> RowRenderer::calculateCollectionStartIndex(QPointF point) const
{
    if (m_stickyHeader && m_stickyHeader->isCategory()) {
        const double inHeader = point.y() - m_stickyHeader->y();
        if (inHeader >= 0 && inHeader < m_stickyHeader->height())
            return std::nullopt;
    }
    const auto bound = m_boundSlots.find(m_rows.rowAt(point.y()).value_or(-1));
    if (bound == m_boundSlots.end())
        return std::nullopt;
    return Hit{bound->second.get(), point + QPointF(tapShift, -m_rows.top(bound->first))};
}

void RowRenderer::cacheRows(double fromY, double toY)
{
    if (rowCount() == 0)
        return;
    for (int row = m_rows.nearestRow(fromY); row <= m_rows.nearestRow(toY); ++row) {
        if (!m_boundSlots.contains(row))
            m_surveyor->setNewNumber(row + 1);
    }
    m_surveyor->setNewNumber(-1);
}

void RowRenderer::render2()
{
    const bool hasJumped = std::abs(m_scrollY - std::exchange(m_drawnScrollY, m_scrollY)) >= jumpDistance;
    m_layer->setY(-m_scrollY);
    // Runs before the hasLostView check, so that a slot emptied here is bound again within the
    // same draw.
    m_surveyor->disposeOld(m_boundSlots.empty() ? nullptr : m_boundSlots.begin()->second.get());
    if (rowCount() > 0) {
        if (rowsNearWindow() != m_drawnRows || hasLostView())
            bindRows(hasJumped && m_drawnRows);
        placeSlots();
    }
    if (!m_setup.isBasic) {
        followPull();
        placeStickyHeader();
    }
}

RowRenderer::RowRange RowRenderer::rowsNearWindow() const
{
    // The tolerance leaves out a row that starts exactly at the lower limit: with scroll 0, a
    // window of 400 and rows of 50, 449.99 ends at row 8, where 450 would add row 9.
    return {std::max(0, m_rows.nearestRow(m_scrollY) - rowsKeptAbove),
            m_rows.nearestRow(m_scrollY + height() + bottomMargin - heightTolerance)};
}

bool RowRenderer::hasLostView() const
{
    return std::ranges::any_of(m_boundSlots, [](const auto& bound) { return bound.second->myNo() != bound.first + 1; });
}

void RowRenderer::bindRows(bool setsUpAgain)
{
    const RowRange range = rowsNearWindow();
    // Frees the slots of rows outside the range before new rows ask for one, and clears
    // m_drawnRows, which is therefore set last. If bindRow corrects a height and the range shifts
    // with it, the next draw finds the difference and binds again.
    keepOnly(range);
    for (int row = range.first; row <= range.last; ++row)
        bindRow(row, setsUpAgain);
    m_drawnRows = range;
}

void RowRenderer::bindRow(int row, bool setsUpAgain)
{
    // Adds an empty entry for an unbound row, so the find below succeeds and its distance is the
    // child index: row 7 joining 5, 6 and 8 gets index 2, which keeps the children in row order.
    ListElementPtr& slot = m_boundSlots[row];
    if (!slot) {
        slot = takeSpareSlot();
        // A row may reach a little into the next one, which covers it.
        m_slotLayer->addChildAt(slot, static_cast<int>(std::distance(m_boundSlots.begin(), m_boundSlots.find(row))));
    }
    slot->setNewNumber(row + 1, setsUpAgain);
    // A record can change after it was measured, as when a download brings its first ratings.
    if (slot->myPuzzle() && std::abs(slot->height() - m_rows.height(row)) > heightTolerance)
        m_rows.setHeight(row, slot->height());
}

void RowRenderer::placeSlots()
{
    for (const auto& [row, slot] : m_boundSlots) {
        slot->setY(m_rows.top(row));
        // The table has one top more than it has rows, so row + 1 is valid even for the last row
        // and gives its bottom edge. Rows kept above the window are hidden.
        slot->setVisible(m_rows.top(row + 1) >= m_scrollY);
    }
}

ListElementPtr RowRenderer::takeSpareSlot()
{
    if (m_spareSlots.empty())
        m_spareSlots.push_back(m_setup.makeSlot());
    ListElementPtr slot = std::move(m_spareSlots.back());
    m_spareSlots.pop_back();
    slot->setWidth(slotWidth());
    return slot;
}

void RowRenderer::keepOnly(RowRange range)
{
    std::erase_if(m_boundSlots, [&](const auto& bound) {
        const auto& [row, slot] = bound;
        if (row >= range.first && row <= range.last)
            return false;
        slot->setNewNumber(-1);
        slot->removeFromParent();
        m_spareSlots.push_back(slot);
        return true;
    });
    m_drawnRows.reset();
}

void RowRenderer::followPull()
{
    using enum DragElement::Status;
    if (m_scrollY < 0 && m_dragElement->myStatus() != Downloading)
        m_dragElement->setmeup(m_scrollY <= -releaseDistance ? Release : Pull);
}

void RowRenderer::placeStickyHeader()
{
    const auto topRow = m_rows.rowAt(m_scrollY);
    const auto category = topRow ? m_rows.categoryOf(*topRow) : std::nullopt;
    if (const int no = category.value_or(-1) + 1; no != m_stickyHeader->myNo())
        m_stickyHeader->setNewNumber(no, true, true);
    if (!category)
        return;
    const auto followUp = m_rows.categoryAfter(*category);
    // The next category pushes the header out: with that category at 500, a header of 40 and a
    // scroll of 480, its y is 460, which is 20 above the window's top. These are content
    // coordinates, as m_layer carries the scroll.
    const double lowest = followUp ? m_rows.top(*followUp) - m_stickyHeader->height() : m_scrollY;
    m_stickyHeader->setY(std::max(0.0, std::min(lowest, m_scrollY)));
}

} // namespace dozu
