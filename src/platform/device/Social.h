#pragma once

#include "platform/events/Signal.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace dozu {

/// Everything that leaves the app for another one: Facebook, Twitter, the browser and the e-mail composer.
class Social {
public:
    struct Profile {
        QString id;
        QString name;
    };

    struct Email {
        QString subject;
        QString recipients; ///< Comma-separated.
        QString body;
        bool isPlainText = true;
    };

    virtual ~Social() = default;

    virtual void initFacebook(const QString& applicationId) = 0;
    virtual bool isFacebookAuthenticated() const = 0;
    /// Answers through `loggedIn` or `loginFailed`, in a later turn.
    virtual void loginFacebook(const QString& permissions) = 0;
    /// Answers in a later turn; with nothing when the request failed.
    virtual Subscription requestOwnProfile(std::function<void(std::optional<Profile>)> onDone) = 0;

    /// Account names are percent-encoded here.
    void openFacebookPage(const QString& account);
    void openTwitterProfile(const QString& account);
    /// Opens only http and https addresses, taking https when there is no scheme.
    void openWebPage(const QString& address);

    virtual bool isEmailAvailable() const = 0;
    virtual void composeEmail(const Email& email) = 0;

    Signal<> loggedIn;
    Signal<> loginFailed;

protected:
    virtual void openInBrowser(const QUrl& url) = 0;
};

} // namespace dozu
