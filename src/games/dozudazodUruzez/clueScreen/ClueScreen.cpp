/*
 * Runs the scrolling clue list: it makes the rows, paints them, moves them and keeps the selection
 * in step with the board. Rows are made in slices by createSomeRows and stacked downwards, so that
 * reinit can find the visible ones by binary search. Motion from dragging, inertia and the scroll
 * tween passes through moveTo, which also updates the bands and the visible rows. Painting is
 * counted down in m_rowsToPaint, by rows in view and by a task that runs in each frame. Touches go
 * through mark and selectSquare to the board, while the board's own selection comes in through
 * markPos.
 */
#include "games/dozudazodUruzez/clueScreen/ClueScreen.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/board/CellPainter.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/clueScreen/ClueBands.h"
#include "games/dozudazodUruzez/clueScreen/ClueElement.h"
#include "games/dozudazodUruzez/clueScreen/ClueScrollIndicator.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/display/Stage.h"
#include "platform/events/Lifetime.h"
#include "platform/gpu/GpuLayer.h"
#include "platform/time/Frames.h"
#include "platform/time/ThreadTime.h"

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr QRgb markColor = 0xFFDB4C;
// More than the 30 that a mark adds to a row, so a mark ends before the next row begins.
constexpr double rowGap = 33;
constexpr double gapAboveDownBand = 30;
constexpr double roomBelowLastRow = 240;
constexpr double keyboardOverlap = 180;
/// A selected clue is brought to a place this far above the middle.
constexpr double centringLift = 90;
constexpr double scrollSeconds = 0.3;
constexpr double trackAboveFirstRow = 10;
/// Processor time for painting, in a frame, rows that are not in view.
constexpr std::chrono::microseconds paintingTimePerFrame{3000};

/// 64 MB at 16 bits a pixel, which a 21 x 21 puzzle does not reach.
constexpr double pixelBudget = 32e6;
// An estimate, as the scale has to be known before any text is laid out.
constexpr double typicalClueHeight = 60;
constexpr double leastPixelsPerSquare = 24;

/// The screen's resolution as far as the budget allows, such that a square takes whole pixels.
double textureScaleFor(const WordList& across, const WordList& down)
{
    constexpr double square = ClueElement::squareSize;
    // Starts at 1 so that a puzzle without words does not divide by zero.
    double area = 1;
    for (const WordList* words : {&across, &down}) {
        for (const auto& word : *words)
            area += ClueElement::textWidth() * typicalClueHeight + word->length() * square * square;
    }
    const double scale = std::min(ScreenMetrics::newScale, std::sqrt(pixelBudget / area));
    // A scale of 1.25 makes a square 68.75 pixels, which rounds to 69 and gives a scale of 69/55.
    // The lower limit takes precedence over the budget.
    return std::max(std::round(scale * square), leastPixelsPerSquare) / square;
}

/// Puzzle files may list their clues in any order.
WordList sortedByNumber(WordList words)
{
    std::ranges::stable_sort(words, {}, &Word::no);
    return words;
}

} // namespace

ClueScreen::ClueScreen(DozudazodUruzez& sc, WordList wordsH, WordList wordsV)
    : m_sc(sc)
    , m_wordsH(sortedByNumber(std::move(wordsH)))
    , m_wordsV(sortedByNumber(std::move(wordsV)))
    , m_textureScale(textureScaleFor(m_wordsH, m_wordsV))
    , m_painter(std::make_unique<CellPainter>(ClueElement::squareSize * m_textureScale))
    , m_background(m_container->add<Quad>(sc.height(), sc.width(), palette::charcoal))
    , m_rowLayer(m_container->add<Sprite>())
    , m_scrollerV(add<ClueScrollIndicator>())
    , m_bands(add<ClueBands>(sc.myToolsP()->myheight()))
    , m_yellowMarker(std::make_shared<Quad>(sc.height(), 1, markColor))
    , m_selectedCell(std::make_shared<Image>(AssetsPooler::giveMeTexture("cellSelect_mc", "mipmap")))
    , m_inertia([this] { return m_container->y(); }, [this](double y) { moveTo(y); })
    , m_drag(
          *m_container,
          {.onStep = [this](const TransformGesture::Step& step) { m_inertia.dragBy(offsetIn(*this, step.offset).y()); },
           .onEnd = [this](TransformGesture::Outcome outcome) { m_inertia.release(outcome); }})
{
    m_yellowMarker->setBlendMode(BlendMode::Multiply);
    m_selectedCell->setSize(ClueElement::squareSize, ClueElement::squareSize);
    startRows();
    moveTo(m_bands->startY());

    // Off the stage, reinit records which rows are in view but does not paint them, so they are
    // painted here.
    m_subscriptions += onAddedToStage([this] {
        m_hasBeenShown = true;
        paintShownRows();
        startPaintingTheRest();
    });
    // The indicator comes second, so that it shows the position this frame has settled on.
    m_subscriptions += onFrame([this] {
        adaptPos();
        drawScrollersV();
    });
    // The rows are made anew in one go, without a deadline. The marked clue is forgotten in the
    // process.
    m_subscriptions += AppShell::mVantor().contextCreated.listen([this] {
        dropRows();
        createClueElements();
        reinit();
    });
    m_subscriptions += AppShell::myStage().deactivated.listen([this] { giveBackPages(); });
    m_subscriptions += AppShell::myStage().activated.listen([this] { paintAgain(); });
}

ClueScreen::~ClueScreen() = default;

void ClueScreen::createClueElements()
{
    startRows();
    // No clock reaches this deadline, so the first call already makes all rows.
    while (!createSomeRows(std::chrono::nanoseconds::max())) {
    }
}

void ClueScreen::startRows()
{
    // This takes pages that nobody else holds and removes the others from the list. Regions of
    // earlier rows must therefore be gone by now, which dropRows sees to.
    m_rowPages.emplace(m_textureScale, m_pages);
    m_emptySquares = ClueElement::allocateEmptySquares(*m_rowPages);
    m_nextWord = 0;
    m_nextRowY = 0;
}

bool ClueScreen::createSomeRows(std::chrono::nanoseconds deadline)
{
    const std::size_t words = m_wordsH.size() + m_wordsV.size();
    while (m_nextWord < words) {
        const bool isAcross = m_nextWord < m_wordsH.size();
        const auto& word = isAcross ? m_wordsH[m_nextWord] : m_wordsV[m_nextWord - m_wordsH.size()];
        // Makes room for the Down band between the two lists. If the last Across row ends at 1000,
        // the first Down row moves from 1033 to 1125, and its band starts at 1030, the wanted 30
        // below. Without Across rows there is nothing to keep clear of.
        if (!isAcross && m_nextWord == m_wordsH.size() && !m_wordsH.empty())
            m_nextRowY += ClueBands::bandHeight + gapAboveDownBand;
        addRow(std::make_shared<ClueElement>(word, *m_rowPages, m_emptySquares), m_nextRowY);
        m_nextRowY += m_clueElements.back()->height() + rowGap;
        ++m_nextWord;
        // Checked after a row is added, so each call makes progress. After the last word the
        // deadline no longer matters and the rows are finished at once.
        if (m_nextWord < words && threadTime() >= deadline)
            return false;
    }
    finishRows();
    return true;
}

void ClueScreen::finishRows()
{
    m_rowPages.reset();
    // Has to be set before reinit, which may paint rows at once and count them down. Without clues
    // it is 0, and the screen counts as painted.
    m_rowsToPaint = m_clueElements.size();
    m_nextToPaint = 0;
    placeBands();
    reinit();
    // Nothing is painted before the overview is first shown: even one row painted in every game lets the heap of a
    // software GPU grow from game to game.
    if (m_hasBeenShown)
        startPaintingTheRest();
}

void ClueScreen::addRow(std::shared_ptr<ClueElement> row, double y)
{
    ClueElement* const element = row.get();
    row->setY(y);
    // Stays hidden until reinit finds it in view.
    row->setVisible(false);
    for (int position = 0; position < row->word().length(); ++position) {
        const QPoint square = row->word().square(position);
        // Plain pointers, valid as long as m_clueElements holds the row. A square where two
        // answers cross lists both rows.
        m_grid2Element[{square.x(), square.y()}].push_back(element);
    }
    m_rowTaps.push_back(std::make_unique<TapGesture>(
        *row, TapGesture::Handlers{.onPossible = [this, element](QPointF location) { touchRow(*element, location); },
                                   .onRecognized = [this, element](QPointF) { selectRow(*element); }}));
    m_rowLayer->addChild(row);
    m_clueElements.push_back(std::move(row));
}

void ClueScreen::dropRows()
{
    // The frame and the marker belong to the screen and are used again, so they are taken out of
    // their row before it goes.
    unselectAll();
    m_yellowMarker->removeFromParent();
    m_markedRow = nullptr;
    // A view into m_clueElements, so it must not outlive the contents of that vector.
    m_shownRows = {};
    m_emptySquares = {};
    m_painting.reset();
    m_rowsToPaint = 0;
    m_rowPages.reset();
    // The taps refer to their rows and go before them.
    m_rowTaps.clear();
    m_grid2Element.clear();
    m_clueElements.clear();
    m_rowLayer->removeChildren();
}

void ClueScreen::giveBackPages()
{
    m_isInBackground = true;
    m_painting.reset();
    for (const auto& page : m_pages)
        page->release();
    for (const auto& row : m_clueElements)
        row->forgetPainting();
    // Back at the full count, which also makes the next paintRow draw the shared empty squares
    // again.
    m_rowsToPaint = m_clueElements.size();
    m_nextToPaint = 0;
}

void ClueScreen::paintAgain()
{
    // Cleared first, as both calls below do nothing while it is set.
    m_isInBackground = false;
    if (stage())
        paintShownRows();
    if (m_hasBeenShown)
        startPaintingTheRest();
}

void ClueScreen::startPaintingTheRest()
{
    // The drawing phase comes once in each frame that is shown, however late the clock is.
    if (!isPainted() && !m_painting.isActive() && !m_isInBackground)
        m_painting = Frames::onEvery([this] { paintSomeRows(); }, Frames::Phase::Drawing);
}

void ClueScreen::paintSomeRows()
{
    const auto start = threadTime();
    // The time is checked between rows, so a single row may overrun it. The index stays in range:
    // all rows before it are painted, so while some row is unpainted it lies at the index or after
    // it.
    while (!isPainted() && threadTime() - start < paintingTimePerFrame)
        paintRow(*m_clueElements[m_nextToPaint++]);
}

void ClueScreen::paintShownRows()
{
    if (m_isInBackground)
        return;
    for (const auto& row : m_shownRows)
        paintRow(*row);
}

void ClueScreen::paintRow(ClueElement& row)
{
    if (row.isPainted())
        return;
    // True for the first row to be painted, whichever it is. The strip of empty squares that all
    // rows show is drawn along with it.
    if (m_rowsToPaint == m_clueElements.size())
        ClueElement::drawEmptySquares(m_emptySquares);
    row.drawClue();
    // Without a board the row still counts as painted, and its letters arrive later through
    // drawChar.
    const SearchTable* board = m_sc.searchTable();
    if (board) {
        for (int position = 0; position < row.word().length(); ++position) {
            const TableCell& cell = board->theGrid().at(row.word().square(position));
            if (cell.hasLetter())
                row.reverseInput(cell, *m_painter);
        }
    }
    if (--m_rowsToPaint > 0)
        return;
    // Ends the task in each frame, even when the last row was painted because it came into view.
    m_painting.reset();
    if (board)
        m_painter->prepareLetters(board->theGrid().cells());
}

void ClueScreen::disposeAll()
{
    // First, so that no frame or stage event reaches the rows while they are taken apart.
    m_subscriptions.clear();
    m_inertia.stop();
    m_scrollTween.stop();
    m_wordsH.clear();
    m_wordsV.clear();
    // The rows of the largest grid take tens of milliseconds to free, so they go a few after each frame; the taps
    // first, as they point to their rows.
    retire(std::make_shared<decltype(m_rowTaps)>(std::exchange(m_rowTaps, {})));
    retire(std::make_shared<decltype(m_grid2Element)>(std::exchange(m_grid2Element, {})));
    for (const auto& row : m_clueElements)
        retire(row);
    dropRows();
    m_pages.clear();
}

std::span<ClueElement* const> ClueScreen::rowsAt(QPoint square) const
{
    const auto entry = m_grid2Element.find({square.x(), square.y()});
    return entry == m_grid2Element.end() ? std::span<ClueElement* const>() : entry->second;
}

void ClueScreen::drawChar(const TableCell& cell)
{
    // A row that is painted later takes its letters from the grid.
    for (ClueElement* row : rowsAt(cell.pos())) {
        if (row->isPainted())
            row->reverseInput(cell, *m_painter);
    }
}

void ClueScreen::markPos(int xp, int yp, bool across)
{
    // Does nothing if no clue of that direction holds the square, even if one of the other
    // direction does.
    const auto rows = rowsAt({xp, yp});
    const auto found = std::ranges::find(rows, across, &ClueElement::isAcross);
    if (found == rows.end())
        return;
    ClueElement& row = **found;
    mark(row);
    // Needs the row marked first. It frames directly rather than through selectSquare, so the
    // board is not asked to select again.
    frame(row.positionOf({xp, yp}));
    // A row at 1000 with a height of 200, on a screen of 1000, gives 1000 - 400 + 90 = 690.
    setScrollPosV(row.y() + (row.myheight() - screenHeight()) / 2 + centringLift);
}

void ClueScreen::unselectAll()
{
    m_selectedCell->removeFromParent();
    m_framedSquare.reset();
}

void ClueScreen::touchRow(ClueElement& row, QPointF location)
{
    // Runs as soon as a touch begins, so a square is selected before the tap is complete. A touch
    // beside the squares is left to selectRow.
    if (const auto position = row.squareAt(row.globalToLocal(location))) {
        mark(row);
        selectSquare(*position);
    }
}

void ClueScreen::selectRow(ClueElement& row)
{
    mark(row);
    // A square framed by touchRow, or earlier in this same row, is kept. Otherwise the answer is
    // entered at its first square.
    if (!m_framedSquare)
        selectSquare(0);
}

void ClueScreen::selectSquare(int position)
{
    if (m_framedSquare == position)
        return;
    // Callers mark a row first, so there is one here. Its direction goes along, because the square
    // may also belong to a crossing answer.
    const Word& word = m_markedRow->word();
    m_sc.searchTable()->select(word.square(position),
                               word.across() ? SearchTable::Force::Across : SearchTable::Force::Down);
    frame(position);
}

void ClueScreen::mark(ClueElement& row)
{
    if (m_markedRow == &row)
        return;
    // The framed position counts within the marked row's answer, so it means nothing in another
    // row. Marking the same row again keeps the frame.
    unselectAll();
    m_markedRow = &row;
    row.showMark(m_yellowMarker);
}

void ClueScreen::frame(int position)
{
    m_framedSquare = position;
    m_markedRow->showFrame(m_selectedCell, position);
}

double ClueScreen::screenHeight() const
{
    const VirtualKeyboard& keyboard = m_sc.keyboardP();
    const bool isCovered = keyboard.keyboardShown() && SearchTable::considerKeyboard;
    // With borders 1000 high and a keyboard of 400, 780 remain.
    return ScreenMetrics::bordersP.height() - (isCovered ? keyboard.height() - keyboardOverlap : 0);
}

double ClueScreen::maxHeight() const
{
    return (m_clueElements.empty() ? 0 : m_clueElements.back()->y() + m_clueElements.back()->height()) +
           roomBelowLastRow;
}

double ClueScreen::maxScrollPosV() const
{
    return std::max(maxHeight() - screenHeight(), 0.0);
}

double ClueScreen::scrollPosV() const
{
    return m_bands->startY() - m_container->y();
}

void ClueScreen::setScrollPosV(double offset)
{
    // Otherwise the inertia and the tween would both move the container.
    m_inertia.stop();
    m_scrollTween.start({.from = m_container->y(),
                         .to = m_bands->startY() - std::clamp(offset - 1, 0.0, maxScrollPosV()),
                         .seconds = scrollSeconds,
                         .easing = Easing::RegularOut,
                         .onChange = [this](double y) { moveTo(y); }});
}

void ClueScreen::adaptPos()
{
    const double startY = m_bands->startY();
    m_inertia.step();
    // The limits are worked out in each frame, as the keyboard and newly made rows change them. A
    // running tween is not interfered with, since its target is already clamped.
    if (!m_scrollTween.isPlaying())
        m_inertia.settleWithin(startY - maxScrollPosV(), startY);
}

void ClueScreen::drawScrollersV()
{
    const double startY = m_bands->startY();
    m_scrollerV->follow({.trackTop = std::min(startY, startY - trackAboveFirstRow - m_bands->acrossDisplacement()),
                         .contentY = m_container->y(),
                         .contentHeight = maxHeight(),
                         .isDragged = m_inertia.isDragged()});
}

void ClueScreen::moveTo(double y)
{
    m_container->setY(y);
    // Cancels the container's movement, so the background stays still on the screen. It remains
    // inside the container, whose drag gesture thus covers the space between rows too.
    m_background->setY(-y);
    placeBands();
    reinit();
}

void ClueScreen::placeBands()
{
    const auto firstRowOf = [this](const WordList& words, std::size_t index) {
        // A band waits for its first row to exist. With 30 Across clues the Down band appears once
        // row 30, counted from 0, is made.
        const bool isMade = !words.empty() && index < m_clueElements.size();
        return isMade ? std::optional(m_container->y() + m_clueElements[index]->y()) : std::nullopt;
    };
    m_bands->follow(firstRowOf(m_wordsH, 0), firstRowOf(m_wordsV, m_wordsH.size()));
}

void ClueScreen::reinit()
{
    const double top = -m_container->y();
    const auto isAbove = [top](const auto& row) { return row->y() + row->myheight() < top; };
    // The game's width is the height of this portrait view.
    const auto beginsInTime = [bottom = top + m_sc.width()](const auto& row) { return row->y() <= bottom; };
    // Both searches rely on the rows being stacked in order from top to bottom.
    const auto first = std::ranges::partition_point(m_clueElements, isAbove);
    const auto end = std::partition_point(first, m_clueElements.end(), beginsInTime);

    // Installs the new range and walks the old one, so just the rows that were in view are checked
    // for hiding, not the whole list.
    for (const auto& row : std::exchange(m_shownRows, {first, end}))
        row->setVisible(!isAbove(row) && beginsInTime(row));
    for (const auto& row : m_shownRows)
        row->setVisible(true);
    if (stage())
        paintShownRows();
}

} // namespace dozu
