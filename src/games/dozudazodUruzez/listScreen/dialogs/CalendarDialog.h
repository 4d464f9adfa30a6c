#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/CalendarMonth.h"
#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

namespace dozu {

/// Picks a range of days of the last five years and downloads the puzzles that were published in it.
class CalendarDialog : public Dialog {
public:
    explicit CalendarDialog(DozudazodUruzez& controller);

    void cancel() { hide(); }

private:
    /// In milliseconds since the epoch.
    struct Window {
        double beginTimeStamp;
        double endTimeStamp;
    };

    void addArrows(Sprite& block);
    void addWeekdays(Sprite& block, double y);
    void addGrid(Sprite& block, double y);
    void goBack(int months);
    void placeCalendarNew();
    DisplayObjectPtr dayNumber(QDate date) const;
    double columnWidth() const;
    void centreOnColumn(DisplayObject& object, int column) const;

    void follow(const Touch& touch);
    void touchdown(int cell);
    void shadeSelection();
    void download();
    void done() override;

    QDate m_today;
    int m_monthsBack = 0;
    CalendarMonth m_month;
    int m_touchedCell = 0;
    std::optional<Window> m_window;
    SpritePtr m_monthTitle;
    SpritePtr m_bands;
    SpritePtr m_numbers;
};

} // namespace dozu
