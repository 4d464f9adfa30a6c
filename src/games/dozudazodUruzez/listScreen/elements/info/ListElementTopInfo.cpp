/*
 * Builds the main block of the puzzle details: titled lines for the facts, with the grid preview
 * among them and the rating chart at the end. A check on the puzzle and two of its dates decides
 * whether to lay out again. The layout clears everything and stacks the parts from the top,
 * carrying the y of the next part along, which finally becomes the height.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementTopInfo.h"

#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent1.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent2.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent3.h"
#include "games/dozudazodUruzez/listScreen/elements/info/PlayTime.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"

namespace dozu::info {
namespace {

/// The entries of "optionsHeaderText".
enum class Line { Title, Constructor, PublishingDate, Difficulty = 4, Size, TimeSpent, Complete };

} // namespace

ListElementTopInfo::ListElementTopInfo(DozudazodUruzez& controller)
    : m_preview(std::make_shared<ListElementInfoComponent2>(controller))
    , m_ratings(std::make_shared<ListElementInfoComponent3>())
{
}

void ListElementTopInfo::setmeup(double width, const ABasicInfoObject& item)
{
    setWidth(width);
    const auto& puzzle = item.puzzle;
    // The puzzle is compared by pointer, so the dates are what reveals a new download or another
    // game of the same puzzle. Other changes to it do not cause a layout.
    if (puzzle == m_puzzle && puzzle->downloadDate() == m_downloadDate && puzzle->lastPlayDate() == m_lastPlayDate)
        return;
    m_puzzle = puzzle;
    m_downloadDate = puzzle->downloadDate();
    m_lastPlayDate = puzzle->lastPlayDate();
    layOut(puzzle);
}

void ListElementTopInfo::layOut(const std::shared_ptr<APuzzleObject>& puzzle)
{
    clearContent();
    double y = topGap;
    const auto addLine = [&](Line line, const QString& content) {
        // The lines are made anew at each layout, while the preview and the chart are members that
        // live on.
        const auto block = std::make_shared<ListElementInfoComponent1>();
        // The value of `line` is the index of its title. Difficulty is set to 4 because entry 3 is
        // the title of the preview.
        block->setmeup(width(), TextHandler::text("optionsHeaderText", static_cast<int>(line)), content);
        y = stack(block, y);
    };

    addLine(Line::Title, puzzle->title());
    addLine(Line::Constructor, puzzle->authorname());
    addLine(Line::PublishingDate, TextHandler::makeDateString(puzzle->publishDate()));
    // Filled before it is stacked, like every part here, so that its height is settled when the
    // next y is worked out.
    m_preview->setmeup(width(), puzzle);
    y = stack(m_preview, y);
    // The difficulty is itself the index of its word.
    addLine(Line::Difficulty, TextHandler::text("difficulShort", puzzle->difficulty()));
    addLine(Line::Size, QString("%1x%2").arg(puzzle->width()).arg(puzzle->height()));
    addLine(Line::TimeSpent, hoursText(puzzle->_time()));
    addLine(Line::Complete, numberText(puzzle->_finishedPercent()) + '%');
    // An imported puzzle gets no chart, and the block then ends below the line for completion.
    if (!puzzle->imported()) {
        m_ratings->setmeup(width(), *puzzle);
        y = stack(m_ratings, y);
    }
    setHeight(y);
}

} // namespace dozu::info
