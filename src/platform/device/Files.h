#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace dozu {

/// Empty when the file is missing or unreadable; the latter is logged.
QByteArray readFile(const QString& path);

/// Replaces the file as a whole or not at all, making its folder if need be, and is done only once the file and its
/// entry in the folder, and a folder that it made, are on the disk. Gives why it failed, or nothing.
std::optional<QString> replaceFile(const QString& path, const QByteArray& content);

/// Removes the file, if there is one, once its folder's entry is gone from the disk too. Gives why it failed, or
/// nothing.
std::optional<QString> removeFile(const QString& path);

/// As `replaceFile`, but logs a failure.
bool writeFileAtomically(const QString& path, const QByteArray& content);

} // namespace dozu
