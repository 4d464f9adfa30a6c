/*
 * Logs in to Facebook if need be, fetches the user's profile and stores its name and id in the
 * options. The state is shared by the whole class rather than held by a dialog, so a run goes on
 * after the dialog that started it has closed.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/FacebookLogin.h"

#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "platform/device/Device.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

struct Progress {
    Subscription login;
    Subscription profile;
    Signal<> identified;
};

ClassWide<Progress> progress;

void adopt(const std::optional<Social::Profile>& profile)
{
    // Without a profile the settings stay as they are, and the listeners of `onIdentified` hear
    // nothing.
    if (!profile) {
        qWarning("The Facebook profile could not be read");
        return;
    }
    OptionsDialog::theOptionsObject().setUserName(profile->name);
    OptionsDialog::theOptionsObject().setUserID(profile->id);
    // Raised last, so that handlers already find the new name and id.
    progress->identified.raise();
}

void requestProfile()
{
    progress->profile = Device::current().social().requestOwnProfile(adopt);
}

} // namespace

void FacebookLogin::start()
{
    Social& social = Device::current().social();
    // Listening starts before the login, so that its success cannot be missed.
    progress->login = social.loggedIn.listen(requestProfile);
    if (social.isFacebookAuthenticated())
        requestProfile();
    else
        social.loginFacebook("public_profile,user_games_activity");
}

Subscription FacebookLogin::onIdentified(std::function<void()> handler)
{
    return progress->identified.listen(std::move(handler));
}

} // namespace dozu
