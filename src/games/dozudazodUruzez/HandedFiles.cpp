/*
 * Keeps the records as one JSON array under a single key, so every change reads the whole array,
 * alters the copy and writes it back.
 */
#include "games/dozudazodUruzez/HandedFiles.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace dozu {
namespace {

const QString stateEntry = "state";
const QString idKey = "id";
const QString addressKey = "address";

// Gives an empty array when nothing has been stored yet, so callers need no first-run case.
QJsonArray entriesIn(const KeyValueStore& store)
{
    return store.value(stateEntry).toArray();
}

} // namespace

HandedFiles::HandedFiles()
    : m_store("handedfiles")
{
}

std::vector<HandedFiles::File> HandedFiles::all() const
{
    std::vector<File> files;
    for (const QJsonValue& entry : entriesIn(m_store)) {
        const QJsonValue id = entry[idKey];
        const QJsonValue address = entry[addressKey];
        if (id.isDouble() && address.isString())
            files.push_back({id.toDouble(), address.toString()});
        else
            qWarning() << "A handed file is recorded without its id or address, and is left out:" << entry;
    }
    return files;
}

// Appends without looking for an equal id, which is why forget goes through all entries.
void HandedFiles::add(const File& file)
{
    QJsonArray entries = entriesIn(m_store);
    entries.append(QJsonObject{{idKey, file.id}, {addressKey, file.address}});
    m_store.setValue(stateEntry, entries);
}

void HandedFiles::forget(double id)
{
    QJsonArray entries = entriesIn(m_store);
    // Going backwards, a removal shifts only entries already checked: with ids 4, 7, 7, forgetting
    // 7 removes index 2 and then 1.
    for (qsizetype index = entries.size() - 1; index >= 0; --index) {
        if (entries[index][idKey].toDouble() == id)
            entries.removeAt(index);
    }
    m_store.setValue(stateEntry, entries);
}

} // namespace dozu
