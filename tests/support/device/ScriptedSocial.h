/*
 * Answers logins and profile requests from public fields that a test sets, and records pages,
 * emails and permissions in others. Both answers are posted, so the event loop has to turn before
 * they arrive.
 */
#pragma once

#include "platform/device/Social.h"
#include "platform/events/EventLoop.h"

#include <QStringList>

#include <vector>

namespace dozu {

/// Stands in for the other apps of a device: it answers as scripted and records what was asked of it.
class ScriptedSocial : public Social {
public:
    bool loginSucceeds = true;
    bool authenticated = false;
    bool emailAvailable = true;
    std::optional<Profile> profile = Profile{"10001", "Ada Solver"};

    std::optional<QString> facebookApplicationId;
    QStringList requestedPermissions; ///< One entry per login.
    QStringList openedPages;          ///< Fully encoded addresses.
    std::vector<Email> composedEmails;

    void initFacebook(const QString& applicationId) override { facebookApplicationId = applicationId; }
    bool isFacebookAuthenticated() const override { return authenticated; }

    void loginFacebook(const QString& permissions) override
    {
        requestedPermissions << permissions;
        // `loginSucceeds` is read when the posted task runs, so a test can still change it after
        // the call. `authenticated` is set before the signal is raised, so listeners see the new
        // state; a failed login clears it.
        m_loginAnswers += EventLoop::post([this] {
            authenticated = loginSucceeds;
            (loginSucceeds ? loggedIn : loginFailed).raise();
        });
    }

    Subscription requestOwnProfile(std::function<void(std::optional<Profile>)> onDone) override
    {
        // Unlike a login's outcome, this answer is fixed at the time of the call: later changes to
        // `profile` do not reach it, and without a login it is empty even when `profile` is set.
        return EventLoop::post([onDone, answer = authenticated ? profile : std::nullopt] { onDone(answer); });
    }

    bool isEmailAvailable() const override { return emailAvailable; }
    void composeEmail(const Email& email) override { composedEmails.push_back(email); }

protected:
    void openInBrowser(const QUrl& url) override { openedPages << url.toString(QUrl::FullyEncoded); }

private:
    Subscriptions m_loginAnswers;
};

} // namespace dozu
