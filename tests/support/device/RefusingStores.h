#pragma once

#include "platform/device/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dozu {

/// Has the disk refuse every write of the stores of a data folder, as a full disk does, from `refuse` until `allow` or
/// its end. No permission keeps root out, as whom the tests may run, but a file where the stores' folder was does;
/// what the folder held is gone.
class RefusingStores {
public:
    explicit RefusingStores(const QString& dataFolder)
        : m_folder(dataFolder + "/stores")
    {
    }
    ~RefusingStores() { allow(); }
    RefusingStores(const RefusingStores&) = delete;
    RefusingStores& operator=(const RefusingStores&) = delete;

    bool refuse() const { return QDir(m_folder).removeRecursively() && writeFileAtomically(m_folder, ""); }
    bool allow() const { return !QFileInfo(m_folder).isFile() || QFile::remove(m_folder); }

private:
    QString m_folder;
};

} // namespace dozu
