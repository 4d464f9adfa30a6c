/*
 * Shows a puzzle provider in the list: the first rows hold the profile with its text lines and the
 * download button, the later ones a line of statistics. layOut chooses between the two by row
 * number and sets m_height. Touches go to the top block and to the download line, whose place on
 * the row comes from the latest layout.
 */
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementBasicProvidersProfile.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementBottomLine.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementMiddleLine.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementTopInfo.h"

namespace dozu {
namespace {

// Rows 0 to 2 show the profile, and rows from 3 on show statistics.
constexpr int firstStatisticsRow = 3;
/// Neighbouring blocks share this much, so that no seam shows between them.
constexpr double overlap = 1;

} // namespace

ListElementBasicProvidersProfile::ListElementBasicProvidersProfile(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_top(std::make_shared<providerprofile::ListElementTopInfo>(controller))
    , m_bottomLine(std::make_shared<ListElementBottomLine>())
{
    using enum ListElementMiddleLine::Type;
    // The lines are stacked from top to bottom in this order.
    for (const auto type : {Slogan, Bio, MemberSince, LastPublication, Download})
        m_middleLines.push_back(std::make_shared<ListElementMiddleLine>(type));
}

void ListElementBasicProvidersProfile::pressed(QPointF point)
{
    // The top block gets every point and has to find out itself what was hit, whereas the download
    // line is merely told yes or no.
    m_top->setPressed(point);
    download().setPressed(isOnDownload(point));
}

void ListElementBasicProvidersProfile::unpressed(QPointF)
{
    // Both are released wherever the touch ended, so a finger that slid off leaves nothing
    // pressed.
    m_top->setPressed(std::nullopt);
    download().setPressed(false);
}

void ListElementBasicProvidersProfile::clicked(QPointF point)
{
    // The pressed look goes first, before either block acts on the tap.
    unpressed(point);
    m_top->clicked(point);
    if (!isOnDownload(point))
        return;
    Sounds::playButton();
    const auto provider = item().as<PuzzleProvider>();
    // The time window does not count when one constructor's best puzzles are asked for.
    m_controller.backendHandler().getNewPuzzles(provider->languages(), 0, 1, provider->id());
}

void ListElementBasicProvidersProfile::layOut(RowUpdate)
{
    const auto provider = item().as<PuzzleProvider>();
    if (rowNumber() < firstStatisticsRow) {
        layOutBasicInformation(provider);
        return;
    }
    m_bottomLine->setmeup(width(), provider);
    addChild(m_bottomLine);
    m_height = m_bottomLine->height() - overlap;
}

void ListElementBasicProvidersProfile::layOutBasicInformation(const std::shared_ptr<PuzzleProvider>& provider)
{
    m_top->setmeup(width(), provider);
    addChild(m_top);
    m_height = m_top->height() - overlap;
    for (const auto& line : m_middleLines) {
        if (!line->hasContentFor(*provider)) {
            // The row may have shown another provider before, so a line without content has to be
            // taken out. It then adds nothing to the height, and isOnDownload sees that it has no
            // parent.
            removeChild(line);
            continue;
        }
        line->setmeup(width(), provider);
        // Under a top block of 200, m_height is 199 and a line of 80 goes to 198. Its bottom, 278,
        // is also the new m_height, so the next line starts at 277 and covers the seam.
        line->setY(m_height - overlap);
        addChild(line);
        m_height += line->height() - overlap;
    }
}

bool ListElementBasicProvidersProfile::isOnDownload(QPointF point) const
{
    const ListElementMiddleLine& block = download();
    // A removed line keeps its old position and height, so the parent is checked before the point.
    // The horizontal position does not matter: the line reacts over the full width.
    return block.parent() && point.y() > block.y() && point.y() < block.y() + block.height();
}

} // namespace dozu
