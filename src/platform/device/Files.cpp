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
    const QString folder = QFileInfo(path).path();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return "cannot make its folder";
        if (const std::optional<QString> failure = syncFolderOf(folder))
            return failure;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return file.errorString();
    // Committing notices a failure of neither its own flush nor its own sync.
    if (::fsync(static_cast<int>(file.handle())) != 0)
        return "cannot flush it: " + systemError(errno);
    if (!file.commit())
        return file.errorString();
    return syncFolderOf(path);
}

std::optional<QString> removeFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return syncFolderOf(path);
    // Only a file that is not there is removed already; a folder that cannot be searched may still hold it.
    if (errno == ENOENT)
        return std::nullopt;
    return systemError(errno);
}

bool writeFileAtomically(const QString& path, const QByteArray& content)
{
    const std::optional<QString> failure = replaceFile(path, content);
    if (failure)
        qWarning() << "Cannot write" << path << "-" << *failure;
    return !failure;
}

} // namespace dozu
