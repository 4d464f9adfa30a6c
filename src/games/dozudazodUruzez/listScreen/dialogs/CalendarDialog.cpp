/*
 * Lets the user page through months and mark a range of days, and asks the back end for the
 * puzzles of that range. Month, selection and time window move together: changing the month drops
 * the other two, and a touch on the grid updates the selection, then the shading, then the window.
 * A touch travels from `follow`, which turns a point into a cell, to `touchdown`, which hands the
 * cell to `CalendarMonth`. The right button reads nothing but the finished window, so the download
 * does not depend on how the range was made.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/CalendarDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/CalendarButton.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/display/Quad.h"
#include "platform/time/Clock.h"

namespace dozu {
namespace {

// The current month counts as 0, so 60 months can be reached.
constexpr int mostMonthsBack = 59;
constexpr double promptTop = 72;
constexpr double blockGap = 5;
constexpr double buttonGap = 15;
constexpr double arrowTop = 15;
constexpr double leftArrowX = 50;
constexpr double rightArrowMargin = 20;
constexpr double weekdaysBelowTitle = 20;
constexpr double gridBelowTitle = 80;
constexpr double gridMargin = 30;
constexpr double rowHeight = 75;
constexpr double bandLift = 7.5;
constexpr QRgb bandColor = 0xD0ECFE;

constexpr TextHandler::Style monthStyle{31, palette::lightBlue};
constexpr TextHandler::Style weekdayStyle{23, palette::lightBlue};
constexpr TextHandler::Style dayStyle{29, 0x6F7881};
constexpr TextHandler::Style adjacentDayStyle{29, 0xC5CBD0};
constexpr TextHandler::Style todayStyle{30, palette::lightBlue};

/// A local time, but no later than now.
double pastTimeStamp(const QDateTime& time)
{
    // Days after today are cut back to the present moment. For a range that ends today, the end is
    // thus now rather than 23:59:59.
    return std::min(static_cast<double>(time.toMSecsSinceEpoch()), Clock::now());
}

} // namespace

CalendarDialog::CalendarDialog(DozudazodUruzez& controller)
    : Dialog(controller)
    , m_today(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Clock::now())).date())
    , m_month(m_today)
    , m_monthTitle(std::make_shared<Sprite>())
    , m_bands(std::make_shared<Sprite>())
    , m_numbers(std::make_shared<Sprite>())
{
    // The box comes first, because `width` and `height` of the dialog are read from it by
    // everything that follows.
    buildBox("calendarDialogbox", TextHandler::text("calendarDialog", 2), 1);
    addButtons({TextHandler::text("calendarDialog", 1), [this] { cancel(); }},
               {TextHandler::text("calendarDialog", 0), [this] { download(); }});
    const double promptBottom = addExplanation(TextHandler::text("calendarDialog", 3), promptTop);
    // The title must be filled before the block is laid out: the weekdays and the grid are placed
    // by its height, which an empty sprite does not have.
    placeCalendarNew();

    const auto block = add<Sprite>();
    block->setY(promptBottom + blockGap);
    block->addChild(m_monthTitle);
    addWeekdays(*block, m_monthTitle->height() + weekdaysBelowTitle);
    addGrid(*block, m_monthTitle->height() + gridBelowTitle);
    addArrows(*block);
    // This comes last, since the height of the block depends on all its children.
    fitButtonsBelow(block->y() + block->height() + buttonGap);
}

void CalendarDialog::addArrows(Sprite& block)
{
    const auto buttonLeft = block.add<CalendarButton>();
    const auto buttonRight = block.add<CalendarButton>(false);
    buttonLeft->setPosition(leftArrowX, arrowTop);
    buttonRight->setPosition(width() - rightArrowMargin - buttonRight->width(), arrowTop);
    m_subscriptions += buttonLeft->listen("interaction", [this] { goBack(1); });
    // A negative step back goes forward, towards the current month.
    m_subscriptions += buttonRight->listen("interaction", [this] { goBack(-1); });
}

void CalendarDialog::addWeekdays(Sprite& block, double y)
{
    for (int column = 0; column < CalendarMonth::columns; ++column) {
        const auto head = boldTextLine(TextHandler::text("calendarWeekdayShort", column), weekdayStyle);
        centreOnColumn(*head, column);
        head->setY(y);
        block.addChild(head);
    }
}

void CalendarDialog::addGrid(Sprite& block, double y)
{
    const auto grid = block.add<Sprite>();
    grid->setY(y);
    // The quad spans all 7 x 6 cells and is invisible. With it, the grid covers the gaps between
    // the numbers as well, and its size does not depend on which numbers are shown.
    const auto hitArea = grid->add<Quad>(CalendarMonth::columns * columnWidth(), CalendarMonth::rows * rowHeight);
    hitArea->setName("days");
    hitArea->setPosition(gridMargin, -bandLift);
    hitArea->setAlpha(0);
    // The bands go in before the numbers, so that the shading lies behind the days.
    grid->addChild(m_bands);
    grid->addChild(m_numbers);
    m_subscriptions += grid->onTouch([this](const Touch& touch) { follow(touch); });
}

void CalendarDialog::goBack(int months)
{
    // At either end the month stays the same: with 0 months back, the right arrow gives clamp(-1,
    // 0, 59) = 0. The calendar is still rebuilt, which clears the selection.
    m_monthsBack = std::clamp(m_monthsBack + months, 0, mostMonthsBack);
    placeCalendarNew();
}

void CalendarDialog::placeCalendarNew()
{
    // `addMonths` shortens the day where the target month lacks it, so one month back from 31
    // March is the end of February and no month is skipped. The new object has no selection, which
    // is why the window and the bands are emptied with it.
    m_month = CalendarMonth(m_today.addMonths(-m_monthsBack));
    m_window.reset();
    m_bands->removeChildren();

    const QDate first = m_month.firstDay();
    const auto title =
        boldTextLine(TextHandler::text("month", first.month() - 1) + ' ' + QString::number(first.year()), monthStyle);
    title->setX((width() - title->width()) / 2);
    m_monthTitle->removeChildren();
    m_monthTitle->addChild(title);

    m_numbers->removeChildren();
    for (int row = 0; row < CalendarMonth::rows; ++row) {
        for (int column = 0; column < CalendarMonth::columns; ++column) {
            // All 42 cells get a number, including those of the months before and after.
            const auto number = dayNumber(m_month.dateOf(row * CalendarMonth::columns + column));
            centreOnColumn(*number, column);
            number->setY(row * rowHeight);
            m_numbers->addChild(number);
        }
    }
}

DisplayObjectPtr CalendarDialog::dayNumber(QDate date) const
{
    const QString text = QString::number(date.day());
    // This test precedes the one for today, so today looks like any other adjacent day when it
    // appears in a neighbouring month's grid. Comparing months without years is enough, as 42 days
    // cannot reach the same month of another year.
    if (date.month() != m_month.firstDay().month())
        return textLine(text, adjacentDayStyle);
    return date == m_today ? boldTextLine(text, todayStyle) : textLine(text, dayStyle);
}

double CalendarDialog::columnWidth() const
{
    return (width() - 2 * gridMargin) / CalendarMonth::columns;
}

void CalendarDialog::centreOnColumn(DisplayObject& object, int column) const
{
    // In a box 760 wide, a column is (760 - 60) / 7 = 100 wide, and the centre of column 2 lies at
    // 30 + 100 * 2.5 = 280.
    object.setX(gridMargin + columnWidth() * (column + 0.5) - object.width() / 2);
}

void CalendarDialog::follow(const Touch& touch)
{
    const QPointF point = m_numbers->globalToLocal(touch.location);
    // With columns 100 wide, the point (255, 160) gives column 2 and row 2, hence cell 16.
    // Clamping keeps a finger that slides off the grid on the nearest edge cell.
    const int column =
        std::clamp(static_cast<int>((point.x() - gridMargin) / columnWidth()), 0, CalendarMonth::columns - 1);
    const int row = std::clamp(static_cast<int>(point.y() / rowHeight), 0, CalendarMonth::rows - 1);
    const int cell = row * CalendarMonth::columns + column;
    // A move within the same cell must not count again: a second touch on the end of a range
    // collapses it. After a drag from cell 10 to 14, another report of 14 would turn 10 to 14 into
    // 14 to 14.
    if (touch.phase == Touch::Phase::Began || (touch.phase == Touch::Phase::Moved && cell != m_touchedCell))
        touchdown(cell);
}

void CalendarDialog::touchdown(int cell)
{
    m_touchedCell = cell;
    m_month.touchdown(cell);
    shadeSelection();
    // The selection can be dereferenced here and in `shadeSelection`, because
    // `CalendarMonth::touchdown` leaves one behind whatever the cell.
    const auto [first, last] = *m_month.selection();
    m_window = Window{.beginTimeStamp = pastTimeStamp(m_month.dateOf(first).startOfDay()),
                      .endTimeStamp = pastTimeStamp({m_month.dateOf(last), QTime(23, 59, 59)})};
}

void CalendarDialog::shadeSelection()
{
    m_bands->removeChildren();
    const auto [first, last] = *m_month.selection();
    // Each row that the range touches gets one band. For cells 5 to 15, row 0 is shaded from
    // column 5 to 6, row 1 from 0 to 6, and row 2 from 0 to 1.
    for (int row = first / CalendarMonth::columns; row <= last / CalendarMonth::columns; ++row) {
        const int rowStart = row * CalendarMonth::columns;
        const int from = std::max(first - rowStart, 0);
        const int to = std::min(last - rowStart, CalendarMonth::columns - 1);
        const auto band = m_bands->add<Quad>((to - from + 1) * columnWidth(), rowHeight, bandColor);
        band->setPosition(gridMargin + from * columnWidth(), row * rowHeight - bandLift);
    }
}

void CalendarDialog::download()
{
    // Without a touch since the month was last set up there is no window, and the button just
    // closes the dialog.
    if (m_window) {
        m_controller.backendHandler().getNewPuzzles(m_controller.puzzleHandler().myLanguage(), m_window->beginTimeStamp,
                                                    m_window->endTimeStamp);
    }
    hide();
}

void CalendarDialog::done()
{
    m_controller.doneCalendarDialog();
}

} // namespace dozu
