#include "platform/device/Files.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dozu {
namespace {

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

/// A rename or a removal reaches the disk with the folder, which a power cut may otherwise find as it was.
std::optional<QString> syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return "cannot open its folder: " + systemError(errno);
    // A file system that cannot flush a folder has nothing of it to flush.
    const bool isSynced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(descriptor);
    if (!isSynced)
        return "cannot flush its folder: " + systemError(error);
    return std::nullopt;
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (file.exists())
        qWarning() << "Cannot read" << path << "-" << file.errorString();
    return {};
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Committing does not notice a failure of its own flush.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
        return syncFolderOf(path);
    return file.errorString();
}

std::optional<QString> removeFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.remove())
        return file.errorString();
    return syncFolderOf(path);
}

bool writeFileAtomically(const QString& path, const QByteArray& content)
{
    const std::optional<QString> failure = replaceFile(path, content);
    if (failure)
        qWarning() << "Cannot write" << path << "-" << *failure;
    return !failure;
}

} // namespace dozu
