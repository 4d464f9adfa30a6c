/*
 * Passes pages and e-mails to the desktop through QDesktopServices, and answers both Facebook
 * requests with a failure. Those answers are posted to the event loop, never given inside the
 * call. When no application takes an address, that is only logged.
 */
#include "platform/device/DesktopSocial.h"

#include "platform/events/EventLoop.h"

#include <QDebug>
#include <QDesktopServices>
#include <QTextDocumentFragment>

namespace dozu {

void DesktopSocial::loginFacebook(const QString&)
{
    qWarning() << "Facebook login is not available on the desktop";
    // The object holds the subscription itself, since the callback uses `this`.
    m_loginAnswers += EventLoop::post([this] { loginFailed.raise(); });
}

Subscription DesktopSocial::requestOwnProfile(std::function<void(std::optional<Profile>)> onDone)
{
    return EventLoop::post([onDone = std::move(onDone)] { onDone(std::nullopt); });
}

void DesktopSocial::composeEmail(const Email& email)
{
    // A mailto address carries plain text only, with lines that end in CR LF.
    QString body = email.isPlainText ? email.body : QTextDocumentFragment::fromHtml(email.body).toPlainText();
    // Folding to LF first keeps a CR LF already there from becoming CR CR LF.
    body.replace("\r\n", "\n").replace("\n", "\r\n");
    const QString recipients = QString(email.recipients).remove(' ');
    // Encoding turns an '&' in the subject into %26, so that it starts no new field.
    const QByteArray address = "mailto:" + QUrl::toPercentEncoding(recipients, "@,") +
                               "?subject=" + QUrl::toPercentEncoding(email.subject) +
                               "&body=" + QUrl::toPercentEncoding(body);
    if (!QDesktopServices::openUrl(QUrl::fromEncoded(address)))
        qWarning() << "No e-mail application could be opened";
}

void DesktopSocial::openInBrowser(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        qWarning() << "No browser could be opened for" << url.toDisplayString();
}

} // namespace dozu
