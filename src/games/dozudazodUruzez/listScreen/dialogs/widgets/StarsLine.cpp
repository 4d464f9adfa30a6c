/*
 * Stacks a full star on each of five empty ones and shows a rating by giving the full stars alpha
 * 1 or 0. Taps and outside callers both go through setRating, which clamps the value and keeps
 * m_rating and the stars in step.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/StarsLine.h"

#include "platform/overlay/Clip.h"

namespace dozu {
namespace {

constexpr int starCount = 5;
constexpr double starGap = 15;

} // namespace

StarsLine::StarsLine()
{
    for (int index = 0; index < starCount; ++index) {
        const auto empty = add<Clip>("dialogs/ratingEmptyStar");
        const auto full = add<Clip>("dialogs/ratingFullStar");
        empty->setX(index * (empty->width() + starGap));
        full->setX(empty->x());
        m_fullStars.push_back(full);
        // The touch must also end on the star, so sliding off before lifting leaves the rating
        // alone.
        m_subscriptions += full->onTouch([this, index, star = full.get()](const Touch& touch) {
            if (touch.phase == Touch::Phase::Ended && star->hitTest(star->globalToLocal(touch.location)))
                setRating(index + 1);
        });
    }
    setRating(0);
}

void StarsLine::setRating(int rating)
{
    m_rating = std::clamp(rating, 0, starCount);
    for (int index = 0; index < starCount; ++index)
        m_fullStars[index]->setAlpha(index < m_rating ? 1 : 0);
}

} // namespace dozu
