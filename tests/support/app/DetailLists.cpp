/*
 * Brings the app's list to a given page or entry for a test.
 */
#include "support/app/DetailLists.h"

#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"

namespace dozu {

void openDetails(AppDriver& app, const std::shared_ptr<APuzzleObject>& puzzle)
{
    app.controller().listview()->setStatus(ListScreenMode::Puzzles);
    // The Info list is about the chosen puzzle, so the choice comes before the change of mode.
    ListElementBasic::setChosenInfoPuzzle(puzzle);
    app.controller().listview()->setStatus(ListScreenMode::Info);
}

void openProfile(AppDriver& app, const std::shared_ptr<PuzzleProvider>& provider)
{
    app.controller().listview()->setStatus(ListScreenMode::Providers);
    app.controller().listview()->setStatus(ListScreenMode::ProviderProfile, provider);
}

DisplayObject& scrollTo(AppDriver& app, const QString& label)
{
    constexpr int mostDrags = 30;
    const QSizeF screen = app.stage().size();
    // Drags go only towards the list's end, so an entry above the present place is not found. On a
    // screen 1000 high each moves the finger from 800 to 350, and an entry counts once its centre
    // is above 750.
    for (int drags = 0; drags < mostDrags; ++drags) {
        app.advanceFrames(2);
        DisplayObject* object = app.find(label);
        if (object && AppDriver::centreOf(*object).y() < 0.75 * screen.height())
            return *object;
        const double x = 0.98 * screen.width();
        app.drag({x, 0.8 * screen.height()}, {x, 0.35 * screen.height()}, 100);
    }
    throw std::runtime_error("Nothing in the list reads \"" + label.toStdString() + '"');
}

} // namespace dozu
