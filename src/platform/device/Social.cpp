/*
 * Turns account names and typed addresses into URLs, and leaves the opening to the subclass
 * through `openInBrowser`.
 */
#include "platform/device/Social.h"

#include <QDebug>
#include <QRegularExpression>

namespace dozu {
namespace {

QUrl accountPage(const QByteArray& site, const QString& account)
{
    // A '/' in the account becomes %2F, so the name stays one path segment.
    return QUrl::fromEncoded(site + QUrl::toPercentEncoding(account));
}

} // namespace

void Social::openFacebookPage(const QString& account)
{
    openInBrowser(accountPage("https://www.facebook.com/", account));
}

void Social::openTwitterProfile(const QString& account)
{
    openInBrowser(accountPage("https://twitter.com/", account));
}

void Social::openWebPage(const QString& address)
{
    // In "example.org:8080" the colon starts a port and ends no scheme.
    static const QRegularExpression scheme(R"(^[A-Za-z][A-Za-z0-9+.-]*:(?!\d+(/|$)))");
    const QString trimmed = address.trimmed();
    // "example.org:8080/a" has no scheme and gets https, while "mailto:someone" keeps its own and
    // is refused below for having no host.
    const QUrl url(trimmed.contains(scheme) ? trimmed : "https://" + trimmed);
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https"))
        openInBrowser(url);
    else
        qWarning() << "Not a web address:" << address;
}

} // namespace dozu
