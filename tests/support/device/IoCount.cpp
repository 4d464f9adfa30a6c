/*
 * Reads the kernel's running totals of bytes read and stored from /proc, for the calling thread or
 * the whole process. The totals only grow, so a caller takes one reading before the work and one
 * after it, and the difference is what was moved.
 */
#include "support/device/IoCount.h"

#include "platform/device/Files.h"

#include <QFile>

#include <stdexcept>

namespace dozu {
namespace {

/// From lines such as "rchar: 6976".
IoCount ioCountIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The kernel keeps no count of reads and writes in " + path.toStdString());
    IoCount count;
    bool hasRead = false;
    bool hasStored = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // "rchar: 6976" gives two parts, the second trimmed before it is parsed; the empty piece
        // after the last line break gives one and is skipped.
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() != 2)
            continue;
        if (parts[0] == "rchar")
            count.read = parts[1].trimmed().toLongLong(&hasRead);
        else if (parts[0] == "write_bytes")
            count.stored = parts[1].trimmed().toLongLong(&hasStored);
    }
    // Without the flags, a missing or malformed count would pass for a true zero.
    if (!hasRead || !hasStored)
        throw std::runtime_error("The count of reads and writes in " + path.toStdString() + " cannot be read");
    return count;
}

} // namespace

IoCount IoCount::ofThisThread()
{
    return ioCountIn("/proc/thread-self/io");
}

IoCount IoCount::ofProcess()
{
    return ioCountIn("/proc/self/io");
}

bool IoCount::countsStoringIn(const QString& folder)
{
    // Both readings are of the calling thread, so what other threads store meanwhile cannot make
    // the answer true.
    const qint64 before = ofThisThread().stored;
    const QString probe = folder + "/stored-bytes-probe";
    const bool isWritten = writeFileAtomically(probe, QByteArray(4096, 'x'));
    QFile::remove(probe);
    return isWritten && ofThisThread().stored > before;
}

} // namespace dozu
