#pragma once

#include <QHash>
#include <QStringList>

namespace dozu {

/// The texts of one UI language. A key holds either one text or a list of them.
struct TextTable {
    QHash<QString, QString> texts;
    QHash<QString, QStringList> lists;

    /// Reads the packaged file of a UI language.
    static TextTable load(const QString& language);
};

} // namespace dozu
