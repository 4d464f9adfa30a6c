/*
 * Turns a per-frame reading of the clue list into the rectangles that ScrollIndicator::follow()
 * works from: the content, the visible view and the track inside it.
 */
#include "games/dozudazodUruzez/clueScreen/ClueScrollIndicator.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace dozu {
namespace {

constexpr double thumbWidth = 8;
constexpr double rightInset = 19;
constexpr double topInset = 16;
constexpr double bottomInset = 20;
constexpr double shownAlpha = 0.22;

} // namespace

ClueScrollIndicator::ClueScrollIndicator()
    : ScrollIndicator(std::make_shared<Quad>(thumbWidth, thumbWidth), Qt::Vertical, shownAlpha)
{
}

void ClueScrollIndicator::follow(const Reading& reading)
{
    const QRectF view = ScreenMetrics::bordersP.rect();
    QRectF track = view.adjusted(0, topInset, 0, -bottomInset);
    // The track begins at the lower of the inset and trackTop, so the default trackTop of 0 cannot
    // lift it into the inset.
    track.setTop(std::max(track.top(), reading.trackTop));
    // A list that fits has no way to go, so all of its movement is overshoot.
    const QRectF content(0, reading.contentY, view.width(), std::max(reading.contentHeight, view.height()));
    setX(view.right() - rightInset);
    ScrollIndicator::follow(content, view, track, reading.isDragged);
}

} // namespace dozu
