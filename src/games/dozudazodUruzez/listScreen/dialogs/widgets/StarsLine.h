#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// Five stars; a tap on one fills it and all to its left.
class StarsLine : public Sprite {
public:
    StarsLine();

    /// The number of full stars, 0 to 5.
    int rating() const { return m_rating; }
    void setRating(int rating);

private:
    int m_rating = 0;
    std::vector<DisplayObjectPtr> m_fullStars;
    Subscriptions m_subscriptions;
};

} // namespace dozu
