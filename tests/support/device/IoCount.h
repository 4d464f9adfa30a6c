#pragma once

#include <QString>

namespace dozu {

/// What the read and write calls of a thread, or of the whole process, have moved so far, as the kernel counts it:
/// which thread read a file or wrote one shows in its own count, however loaded the machine is.
struct IoCount {
    /// The bytes that read calls brought, from files, pipes and sockets alike.
    qint64 read = 0;
    /// The bytes that write calls left for the disk to store, counted in the pages that they changed. Writes into
    /// pipes and sockets, such as those with which the sanitizers probe memory, are not counted.
    qint64 stored = 0;

    /// Both throw `std::runtime_error` where the kernel keeps no count.
    static IoCount ofThisThread();
    static IoCount ofProcess();
    /// Whether the file system of `folder` counts what is stored in it: one in memory alone, such as tmpfs, does not.
    static bool countsStoringIn(const QString& folder);
};

} // namespace dozu
