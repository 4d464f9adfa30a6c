#include "platform/device/Files.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace dozu {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (file.exists())
        qWarning() << "Cannot read" << path << "-" << file.errorString();
    return {};
}

bool writeFileAtomically(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Committing does not notice a failure of its own flush.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
        return true;
    qWarning() << "Cannot write" << path << "-" << file.errorString();
    return false;
}

} // namespace dozu
