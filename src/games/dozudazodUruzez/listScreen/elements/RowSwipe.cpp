#include "games/dozudazodUruzez/listScreen/elements/RowSwipe.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/events/EventLoop.h"

namespace dozu {
namespace {

constexpr QRgb bookmarkColor = 0x333333;
constexpr QRgb eraseColor = 0xE02301;

/// The row moves this many times as far as the finger.
constexpr double gearing = 1.75;
constexpr double motionSeconds = 0.2;
/// Deleting is armed at this share of the way from the open row to the slot's left edge, give or take the play.
constexpr double armingShare = 0.4;
constexpr double armingPlay = 10;
/// Each button reaches this far under its right neighbour.
constexpr double underlap = 10;

} // namespace

RowSwipe::RowSwipe(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_bookmark(bookmarkColor, "ms_durchgestrichen", TextHandler::text("rowEtc", 0))
    , m_erase(eraseColor, {}, TextHandler::text("rowEtc", 2))
    , m_buttonWidth(std::max(m_bookmark.getMinWidth(), m_erase.getMinWidth()))
{
    for (RowButton* button : {&m_bookmark, &m_erase}) {
        button->forceMinWidth(m_buttonWidth);
        m_actions->addChild(button->gpuSprite());
    }
}

void RowSwipe::showIn(ListElement& slot, Sprite& row)
{
    hide();
    m_puzzle = slot.myPuzzle().as<APuzzleObject>();
    m_rowNumber = slot.myNo();
    m_row = &row;
    m_rowWidth = slot.width();

    m_bookmark.setStatus(m_puzzle->lastBookmarked() > 0);
    m_bookmark.setHeight(slot.height());
    m_erase.setHeight(slot.height());
    unpress();
    slot.addChild(m_actions);
    layOut();
}

void RowSwipe::hide()
{
    if (slot())
        m_row->setX(0);
    m_actions->removeFromParent();
}

void RowSwipe::end()
{
    // A row that was let go of armed is deleted also when the list is rebuilt under its slide. The rebuild is still
    // under way here, so the deletion follows in the next turn.
    if (std::exchange(m_isDeleting, false)) {
        m_interruptedDeletions += EventLoop::post(
            [this, row = m_rowNumber, puzzle = m_puzzle] { m_controller.puzzleHandler().eraseRow(row, puzzle); });
    }
    hide();
    m_slide.stop();
    m_covering.stop();
    m_puzzle.reset();
    m_offset = m_lastOffsetX = m_cover = 0;
    m_isArmed = false;
}

void RowSwipe::drag(double dx)
{
    if (m_isDeleting)
        return;
    if (dx != 0)
        m_lastOffsetX = dx;
    m_slide.stop();
    setOffset(std::clamp(m_offset + gearing * dx, -m_rowWidth, 0.0));
    setArmed(-m_offset > armingDistance() + (m_isArmed ? -armingPlay : armingPlay));
}

void RowSwipe::release()
{
    if (m_isDeleting)
        return;
    if (m_offset == 0) {
        end();
    } else if (m_isArmed) {
        m_isDeleting = true;
        slideTo(-m_rowWidth, [this] { erase(); });
    } else if (m_lastOffsetX < 0 || bookmarkWidth() >= m_buttonWidth) {
        slideTo(-2 * m_buttonWidth);
    } else {
        close();
    }
}

void RowSwipe::close()
{
    if (m_isDeleting)
        return;
    setArmed(false);
    slideTo(0, [this] { end(); });
}

bool RowSwipe::press(QPointF point)
{
    RowButton* button = buttonAt(point);
    if (button)
        button->pressIt();
    return button != nullptr;
}

void RowSwipe::unpress()
{
    m_bookmark.unpressIt();
    m_erase.unpressIt();
}

bool RowSwipe::click(QPointF point)
{
    const RowButton* button = buttonAt(point);
    // A button that is still moving may have slid under a finger that meant something else.
    if (button == &m_erase && !m_slide.isPlaying())
        erase();
    else if (button == &m_bookmark)
        toggleBookmark();
    return button != nullptr;
}

ListElement* RowSwipe::slot() const
{
    return static_cast<ListElement*>(m_actions->parent());
}

RowButton* RowSwipe::buttonAt(QPointF point)
{
    for (RowButton* button : {&m_erase, &m_bookmark}) {
        if (point.x() >= button->gpuSprite()->x())
            return button;
    }
    return nullptr;
}

double RowSwipe::bookmarkWidth() const
{
    return std::min(m_buttonWidth, -m_offset / 2) + underlap;
}

double RowSwipe::armingDistance() const
{
    return std::lerp(2 * m_buttonWidth, m_rowWidth, armingShare);
}

void RowSwipe::setOffset(double offset)
{
    m_offset = offset;
    layOut();
}

void RowSwipe::slideTo(double offset, std::function<void()> onFinish)
{
    m_slide.start(
        {m_offset, offset, motionSeconds, Easing::RegularOut, [this](double x) { setOffset(x); }, std::move(onFinish)});
}

void RowSwipe::setArmed(bool armed)
{
    if (std::exchange(m_isArmed, armed) == armed)
        return;
    m_covering.start({.from = m_cover,
                      .to = armed ? 1.0 : 0.0,
                      .seconds = motionSeconds,
                      .easing = Easing::RegularOut,
                      .onChange = [this](double cover) {
                          m_cover = cover;
                          layOut();
                      }});
}

void RowSwipe::layOut()
{
    if (!slot())
        return;
    const double bookmarkLeft = m_rowWidth + m_offset;
    const double eraseLeft = bookmarkLeft + (1 - m_cover) * (bookmarkWidth() - underlap);
    m_row->setX(m_offset);
    m_bookmark.gpuSprite()->setX(bookmarkLeft);
    m_bookmark.setWidth(bookmarkWidth());
    m_erase.gpuSprite()->setX(eraseLeft);
    m_erase.setWidth(m_rowWidth - eraseLeft + underlap);
}

void RowSwipe::toggleBookmark()
{
    // Taking a bookmark away may rebuild the list, which ends the swipe.
    const auto puzzle = m_puzzle;
    if (puzzle->lastBookmarked() > 0)
        m_controller.puzzleHandler().unbookMarkPuzzle(puzzle);
    else
        m_controller.puzzleHandler().bookmarkPuzzle(puzzle);
    if (ListElement* shown = slot())
        shown->setNewNumber(shown->myNo(), true);
}

void RowSwipe::erase()
{
    const auto puzzle = m_puzzle;
    m_isDeleting = false;
    end();
    m_controller.puzzleHandler().eraseRow(m_rowNumber, puzzle);
}

} // namespace dozu
