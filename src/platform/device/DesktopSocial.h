#pragma once

#include "platform/device/Social.h"

namespace dozu {

/// Opens pages and e-mails with the desktop's own applications. A desktop has no Facebook link, so a login fails.
class DesktopSocial : public Social {
public:
    void initFacebook(const QString&) override {}
    bool isFacebookAuthenticated() const override { return false; }
    void loginFacebook(const QString& permissions) override;
    Subscription requestOwnProfile(std::function<void(std::optional<Profile>)> onDone) override;

    bool isEmailAvailable() const override { return true; }
    void composeEmail(const Email& email) override;

protected:
    void openInBrowser(const QUrl& url) override;

private:
    Subscriptions m_loginAnswers;
};

} // namespace dozu
