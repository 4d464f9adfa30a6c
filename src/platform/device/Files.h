#pragma once

#include <QByteArray>
#include <QString>

namespace dozu {

/// Empty when the file is missing or unreadable; the latter is logged.
QByteArray readFile(const QString& path);

/// Replaces the file as a whole or not at all, making its folder if need be. A failure is logged.
bool writeFileAtomically(const QString& path, const QByteArray& content);

} // namespace dozu
