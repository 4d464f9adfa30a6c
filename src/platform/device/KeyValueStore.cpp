#include "platform/device/KeyValueStore.h"

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/events/Lifetime.h"
#include "platform/events/Worker.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>

#include <map>
#include <optional>
#include <utility>

namespace dozu {
namespace {

/// Names may hold outside text of any length, so the file is called after a digest.
QString pathOf(const QString& name)
{
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return Device::current().dataFolder() + "/stores/" + QString::fromLatin1(digest.toHex()) + ".json";
}

/// A store's new content, or none where it is cleared.
using Content = std::optional<QByteArray>;

void store(const QString& name, const QString& path, const Content& content)
{
    if (content) {
        writeFileAtomically(path, *content);
        return;
    }
    QFile file(path);
    if (file.exists() && !file.remove())
        qWarning() << "Cannot clear the store" << name << "-" << file.errorString();
}

/// The changes on their way to the disk, one writer for all stores, so that they land in the order in which they were
/// made. Reads take a store's last change before its file.
class Writes {
public:
    Writes() = default;
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;
    ~Writes() { finish(); }

    /// Its last change, while that is on its way.
    const Content* unwritten(const QString& path) const
    {
        const auto change = m_unwritten.find(path);
        return change == m_unwritten.end() ? nullptr : &change->second.content;
    }

    void change(const QString& name, Content content)
    {
        const QString path = pathOf(name);
        Unwritten& entry = m_unwritten[path];
        entry.name = name;
        entry.content = content;
        // Only the last change's report lets go of it; an earlier one is written first all the same.
        entry.written = worker().run<bool>(
            [name, path, content = std::move(content)] {
                store(name, path, content);
                return true;
            },
            [this, path](bool) { m_unwritten.erase(path); });
    }

    Subscription afterAll(std::function<void()> onWritten)
    {
        return worker().run<bool>([] { return true; }, [onWritten = std::move(onWritten)](bool) { onWritten(); });
    }

    /// Waits for the change being written, then writes the rest on this thread.
    void finish()
    {
        m_worker.reset();
        for (const auto& [path, change] : std::exchange(m_unwritten, {}))
            store(change.name, path, change.content);
    }

private:
    struct Unwritten {
        QString name;
        Content content;
        Subscription written;
    };

    Worker& worker()
    {
        if (!m_worker)
            m_worker = std::make_unique<Worker>();
        return *m_worker;
    }

    std::map<QString, Unwritten> m_unwritten;
    std::unique_ptr<Worker> m_worker;
};

ClassWide<Writes> writes;

QJsonObject entriesOf(const QString& name)
{
    const QString path = pathOf(name);
    const Content* const unwritten = writes->unwritten(path);
    const QByteArray content = unwritten ? unwritten->value_or(QByteArray()) : readFile(path);
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (!content.isEmpty() && !document.isObject())
        qWarning() << "The store" << name << "is damaged and counts as empty";
    return document.object();
}

} // namespace

KeyValueStore::KeyValueStore(QString name)
    : m_name(std::move(name))
{
}

QJsonValue KeyValueStore::value(const QString& key) const
{
    return entriesOf(m_name).value(key);
}

void KeyValueStore::setValue(const QString& key, const QJsonValue& value)
{
    QJsonObject entries = entriesOf(m_name);
    if (entries.value(key) == value)
        return;
    entries.insert(key, value);
    writes->change(m_name, QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

void KeyValueStore::clear()
{
    writes->change(m_name, std::nullopt);
}

Subscription KeyValueStore::afterWriting(std::function<void()> onWritten)
{
    return writes->afterAll(std::move(onWritten));
}

void KeyValueStore::finishWriting()
{
    writes->finish();
}

} // namespace dozu
