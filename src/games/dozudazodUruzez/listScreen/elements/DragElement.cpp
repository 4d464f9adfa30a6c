/*
 * Shows the request, the time of the last update and an arrow that match the status the list sets.
 * Each change of status clears the texts and writes them anew, except for Idle, which leaves them
 * empty. Downloading then starts the controller's update, and any other status turns the arrow.
 */
#include "games/dozudazodUruzez/listScreen/elements/DragElement.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

#include <numbers>

namespace dozu {
namespace {

constexpr double bandHeight = 347;
constexpr QPointF arrowCentre(64, bandHeight - 58);
constexpr double turnSeconds = 0.17;

/// On either side of the texts, so that they stay centred and clear of the arrow.
constexpr double textMargin = 92;
constexpr double requestBottom = bandHeight - 56;
constexpr double maxRequestHeight = 120;
constexpr rows::LineStyle lastUpdateStyle{false, 21, palette::secondaryText};
constexpr double lastUpdateMiddle = bandHeight - 38;

const QString& requestText(DragElement::Status status)
{
    if (status == DragElement::Status::Downloading)
        return TextHandler::text("downloading");
    // Idle would get the pull-down text too, but showTexts is not called for it.
    return TextHandler::text(status == DragElement::Status::Release ? "release" : "pulldown");
}

QString lastUpdateText(double time)
{
    // A time of 0 or less counts as no download so far.
    return time > 0 ? TextHandler::text("lastupdated") + TextHandler::makeDateString(time, true)
                    : TextHandler::text("firstupdate");
}

} // namespace

DragElement::DragElement(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_texts(add<Sprite>())
    , m_arrow(rows::makeIcon("dragArrow"))
{
    // With the pivot in its middle the arrow turns on the spot, and its position is that of its
    // centre.
    m_arrow->setPivot(m_arrow->localBounds().center());
    m_arrow->setPosition(arrowCentre);
}

double DragElement::height() const
{
    return bandHeight;
}

void DragElement::setmeup(Status status, bool forceNew)
{
    // The new status is stored before the test, so showTexts and turnArrow can read it from
    // m_status. As m_status begins as Pull, a first call with Pull shows nothing unless `forceNew`
    // is set.
    if (std::exchange(m_status, status) == status && !forceNew)
        return;

    m_texts->removeChildren();
    if (status != Status::Idle)
        showTexts();
    // The update comes last: it may end at once, which sets the status again.
    if (status == Status::Downloading)
        m_controller.updateContent();
    else
        turnArrow();
}

void DragElement::showTexts()
{
    const double textWidth = m_myWidth - 2 * textMargin;
    const TextStyle style{
        .font = "Second", .size = 25, .color = palette::secondaryText, .vAlign = VAlign::Top, .leading = 4};
    const auto request = rows::makeParagraph(requestText(m_status), style, textWidth, maxRequestHeight);
    // The request is aligned by its bottom at 291, so extra lines grow upwards: one 60 high starts
    // at 231. The line below it never has to move.
    rows::place(*m_texts, request, textMargin, requestBottom - request->height());

    const QString lastUpdate = lastUpdateText(m_controller.puzzleHandler().lastDownloadRecent());
    const auto line = rows::makeLine(lastUpdate, lastUpdateStyle);
    rows::place(*m_texts, line, (m_myWidth - line->width()) / 2, lastUpdateMiddle);
    // The arrow becomes a child only here, so it first appears together with the first texts.
    addChild(m_arrow);
}

void DragElement::turnArrow()
{
    // Starting from the present angle lets a turn that is interrupted halfway go back without a
    // jump. Release points the arrow the other way, by half a turn; Idle and Pull bring it back to
    // 0.
    m_turn.start({.from = m_arrow->rotation(),
                  .to = m_status == Status::Release ? std::numbers::pi : 0,
                  .seconds = turnSeconds,
                  .onChange = [this](double angle) { m_arrow->setRotation(angle); }});
}

} // namespace dozu
