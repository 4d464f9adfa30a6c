#pragma once

#include "BuildSettings.h"
#include "hardness/ChildProgram.h"
#include "platform/sql/SqlConnection.h"

#include <QDeadlineTimer>
#include <QFile>

#include <thread>

namespace dozu {

/// What the SQLCipher shell answers about the app's database. It reads a copy, so that it never locks the app out.
inline QByteArray askCopyOf(const QString& dataFolder, const QString& query)
{
    const QString key = generateDatabaseKey(settings::databasePassword).toHex();
    const QTemporaryDir folder;
    const QString copy = folder.filePath("copy.db");
    QFile::copy(dataFolder + "/myDB.db", copy);
    QProcess shell;
    shell.start("sqlcipher", {copy, "PRAGMA key = '" + key + "'; PRAGMA cipher_page_size = 1024; " + query});
    shell.waitForFinished();
    return shell.readAllStandardOutput().trimmed();
}

/// Waits until the shell gives this answer.
inline bool comesToAnswer(const QString& dataFolder, const QString& query, const QByteArray& answer)
{
    for (const QDeadlineTimer deadline(ChildProgram::patience); !deadline.hasExpired();) {
        if (askCopyOf(dataFolder, query) == answer)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace dozu
