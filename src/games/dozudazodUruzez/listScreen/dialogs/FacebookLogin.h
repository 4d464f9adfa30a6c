#pragma once

#include "platform/events/Subscription.h"

#include <functional>

namespace dozu {

/// Gives the user the name and id of their Facebook profile. It runs to its end whoever started it.
class FacebookLogin {
public:
    /// Logs in unless that was done already, and then asks for the profile.
    static void start();

    /// Raised once name and id are in the settings.
    static Subscription onIdentified(std::function<void()> handler);
};

} // namespace dozu
