/*
 * Requests a high-score table and shows the state of that request: a loading message at first,
 * then the rows or a notice. setmeup subscribes and sends; the backend's events lead to
 * scoresArrived or scoresFailed, which redraw the block and end in finishUpdate. That has the list
 * set up again, so m_tableId and m_lastUpdate decide in setmeup whether the block can stay as it
 * is.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresInfo.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent1.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresHeader.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresRow.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Clock.h"

namespace dozu {
namespace {

constexpr double freshMilliseconds = 30'000;
constexpr int maxRows = 10;

/// The column header covers the blank text under the title tab.
constexpr double headerOverlap = 70;
constexpr double messageSize = 26;
constexpr double gapAboveMessage = 10;
constexpr double gapBelowLoading = 23;
constexpr double gapBelowNotice = 29;
constexpr double gapBelowRows = 24;

} // namespace

ListElementScoresInfo::ListElementScoresInfo(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_header(std::make_shared<ListElementScoresHeader>())
{
}

void ListElementScoresInfo::setmeup(double width, const ABasicInfoObject& item)
{
    setWidth(width);
    const bool withHints = item.type == ABasicInfoObject::Type::Score2;
    const QString tableId = BackendHandler::scoreTableId(item.puzzle->id(), withHints);
    // A rebuild 5 seconds after the last update returns here and keeps the rows. Another puzzle,
    // or a switch between with and without hints, goes on at once if it changes the table id.
    if (tableId == m_tableId && m_lastUpdate && Clock::ticks() - *m_lastUpdate < freshMilliseconds)
        return;
    m_tableId = tableId;
    // showHeading picks the title by this flag, so it has to be set before the message is shown.
    m_withHints = withHints;
    m_isLoading = true;
    // Each reply rebuilds the list, which must not ask again for a table that is still on its way.
    m_lastUpdate = Clock::ticks();
    showMessage(TextHandler::text("loadingScores"), gapBelowLoading);

    BackendHandler& backend = m_controller.backendHandler();
    // The listeners for the earlier table go first, and the new ones are in place before the
    // request, so that a reply given during the call is heard too.
    m_subscriptions.clear();
    m_subscriptions += backend.listen("scoreUpdated" + tableId, [this] { scoresArrived(); });
    m_subscriptions += backend.listen("scoreError", [this] { scoresFailed(); });
    backend.loadHighscore(*item.puzzle, withHints);
}

void ListElementScoresInfo::scoresArrived()
{
    const auto& tables = m_controller.backendHandler().scoreUpdated;
    const auto found = tables.find(m_tableId);
    // Without a table under this id the loading message stays, and the block still counts as
    // loading.
    if (found == tables.end())
        return;
    if (found->second.rows.empty())
        showMessage(TextHandler::text("noscores"), gapBelowNotice);
    else
        showTable(found->second);
    finishUpdate();
}

void ListElementScoresInfo::scoresFailed()
{
    // The event does not say which table failed.
    if (!m_isLoading)
        return;
    showMessage(TextHandler::text("serverDialog", 0), gapBelowNotice);
    finishUpdate();
}

void ListElementScoresInfo::finishUpdate()
{
    m_isLoading = false;
    // The pause now runs from the reply instead of the request. The time must be set before the
    // list is rebuilt, because the rebuild calls setmeup, which compares against it.
    m_lastUpdate = Clock::ticks();
    m_controller.listview()->reinitInfoWithoutInvalidate();
}

double ListElementScoresInfo::showHeading()
{
    clearContent();
    const auto title = std::make_shared<ListElementInfoComponent1>();
    title->setmeup(width(), TextHandler::text("optionsScoresText", m_withHints ? 1 : 0), " ");
    m_header->setmeup(width());
    // The title is stacked first, and the header then starts 70 above the end of the title: at 30
    // if the title ends at 100.
    return stack(m_header, stack(title, topGap) - headerOverlap);
}

void ListElementScoresInfo::showMessage(const QString& message, double bottomGap)
{
    // showHeading empties the block, so it has to run before the text is added.
    const QPointF position(contentLeft, showHeading() + gapAboveMessage);
    const auto text = addText(message, regular(messageSize, textLeading), position, contentWidth());
    setHeight(text->bounds().bottom() + bottomGap);
}

void ListElementScoresInfo::showTable(const HighScoreTable& table)
{
    using Emphasis = ListElementScoresRow::Emphasis;
    double y = showHeading();
    const auto addRow = [&](int position, const ScoreRow& entry, Emphasis emphasis) {
        const auto row = std::make_shared<ListElementScoresRow>();
        row->setmeup(width(), position, entry, emphasis);
        y = stack(row, y);
    };

    // An own entry from further down takes the last row, or follows a table that has room left.
    const int listed = std::min(static_cast<int>(table.rows.size()), maxRows);
    // Positions count from 0. With ten rows listed, position 57 gives row 9, which shows rank 58
    // in place of the tenth entry. With four rows listed, position 6 gives row 4, one past the
    // list, and the loop runs five times. Position 2 replaces row 2, and -1 matches no row.
    const int ownRow = table.ownRow ? std::min({table.position, listed, maxRows - 1}) : -1;
    for (int row = 0; row < std::max(listed, ownRow + 1); ++row) {
        if (row == ownRow)
            addRow(table.position, *table.ownRow, Emphasis::Own);
        else
            addRow(row, table.rows[row], row % 2 == 1 ? Emphasis::Alternate : Emphasis::None);
    }
    setHeight(y + gapBelowRows);
}

} // namespace dozu
