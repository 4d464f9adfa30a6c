/*
 * Keeps the handed files as one JSON array under a single key of the store, and reads it afresh in
 * each call; only the last id given out is held in memory. Adding appends entries, while
 * `setTries` and `forget` find theirs by id. The store writes to the disk later, so whoever
 * depends on that waits through `afterRecording` or `afterTryingToRecord`.
 */
#include "platform/device/HandedFiles.h"

#include "platform/time/Clock.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace dozu {
namespace {

const QString stateEntry = "state";
const QString idKey = "id";
const QString addressKey = "address";
/// The launch that handed the file over, where one is named.
const QString launchKey = "launch";
/// Records of earlier versions have none, and count as never tried.
const QString triesKey = "tries";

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
            files.push_back({id.toDouble(), address.toString(), entry[triesKey].toInt()});
        else
            qWarning() << "A handed file is recorded without its id or address, and is left out:" << entry;
    }
    return files;
}

std::optional<HandedFiles::File> HandedFiles::add(const QString& address, const QString& launch)
{
    const std::vector<File> added = addAll({address}, launch);
    return added.empty() ? std::nullopt : std::optional(added.front());
}

std::vector<HandedFiles::File> HandedFiles::addAll(const QStringList& addresses, const QString& launch)
{
    QJsonArray entries = entriesIn(m_store);
    QSet<QString> addressesOfTheLaunch;
    // Starting below the last id given keeps a forgotten file's id from being used again within
    // the same millisecond: at time 1000 with a last id of -1000, the next is -1001.
    double nextId = std::min(-Clock::now(), m_lastId - 1);
    for (const QJsonValue& entry : entries) {
        // Recorded ids count too, in case the clock was set back: with -5000 recorded and a time
        // of 4000, the next id is -5001.
        nextId = std::min(nextId, entry[idKey].toDouble() - 1);
        if (!launch.isEmpty() && entry[launchKey].toString() == launch)
            addressesOfTheLaunch.insert(entry[addressKey].toString());
    }
    std::vector<File> added;
    for (const QString& address : addresses) {
        // The set grows with each file added below, so a named launch that lists an address twice
        // gets one entry.
        if (!launch.isEmpty() && addressesOfTheLaunch.contains(address))
            continue;
        m_lastId = nextId--;
        // The reference holds only until the next `emplace_back`, which may move the elements.
        const File& file = added.emplace_back(File{m_lastId, address});
        QJsonObject entry{{idKey, file.id}, {addressKey, file.address}};
        if (!launch.isEmpty()) {
            entry[launchKey] = launch;
            addressesOfTheLaunch.insert(address);
        }
        entries.append(entry);
    }
    if (!added.empty())
        m_store.setValue(stateEntry, entries);
    return added;
}

void HandedFiles::setTries(double id, int tries)
{
    QJsonArray entries = entriesIn(m_store);
    for (qsizetype index = 0; index < entries.size(); ++index) {
        QJsonObject entry = entries[index].toObject();
        if (entry[idKey].toDouble() == id) {
            entry[triesKey] = tries;
            // `toObject` gave a copy, so the changed entry has to be put back.
            entries[index] = entry;
        }
    }
    m_store.setValue(stateEntry, entries);
}

void HandedFiles::forget(double id)
{
    QJsonArray entries = entriesIn(m_store);
    // Going backwards, a removal shifts only entries that were already looked at.
    for (qsizetype index = entries.size() - 1; index >= 0; --index) {
        if (entries[index][idKey].toDouble() == id)
            entries.removeAt(index);
    }
    m_store.setValue(stateEntry, entries);
}

} // namespace dozu
