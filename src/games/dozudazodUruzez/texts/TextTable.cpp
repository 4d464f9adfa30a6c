/*
 * Reads a language's JSON file from the application's resources and sorts its entries by shape
 * into single texts and lists. A missing or malformed file gives an empty table and a warning, so
 * the failure surfaces later, when a key is looked up.
 */
#include "games/dozudazodUruzez/texts/TextTable.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace dozu {

TextTable TextTable::load(const QString& language)
{
    QFile file(":/texts/" + language.toLower() + ".json");
    const QJsonObject entries =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    if (entries.isEmpty())
        qWarning() << "There are no texts in" << file.fileName();

    TextTable table;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->isArray())
            table.lists.insert(entry.key(), entry->toVariant().toStringList());
        else
            table.texts.insert(entry.key(), entry->toString());
    }
    return table;
}

} // namespace dozu
