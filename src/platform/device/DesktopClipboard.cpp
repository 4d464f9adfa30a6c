/*
 * Forwards both calls to Qt's application clipboard, so a QGuiApplication must exist before either
 * is used.
 */
#include "platform/device/DesktopClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace dozu {

QString DesktopClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void DesktopClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace dozu
