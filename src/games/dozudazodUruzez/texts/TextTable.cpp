#include "games/dozudazodUruzez/texts/TextTable.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace dozu {
namespace {

const QString defaultLanguage = "EN";

void readInto(TextTable& table, const QString& language)
{
    QFile file(":/texts/" + language.toLower() + ".json");
    const QJsonObject entries =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    if (entries.isEmpty())
        qWarning() << "There are no texts in" << file.fileName();

    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->isArray())
            table.lists.insert(entry.key(), entry->toVariant().toStringList());
        else
            table.texts.insert(entry.key(), entry->toString());
    }
}

} // namespace

TextTable TextTable::load(const QString& language)
{
    TextTable table;
    readInto(table, defaultLanguage);
    if (language != defaultLanguage)
        readInto(table, language);
    return table;
}

} // namespace dozu
