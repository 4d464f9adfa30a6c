#include "platform/device/KeyValueStore.h"

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/events/Completion.h"
#include "platform/events/Lifetime.h"
#include "platform/events/Worker.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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

/// Gives why the disk refused the change, or nothing once it is there.
std::optional<QString> store(const QString& path, const Content& content)
{
    return content ? replaceFile(path, *content) : removeFile(path);
}

/// The changes on their way to the disk, one writer for all stores, so that they land in the order in which they were
/// made. Reads take a store's last change before its file. A change counts as written once the disk has it, and not
/// before: one that the disk refused stays, and is written again with the next change.
class Writes {
public:
    Writes() = default;
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;
    ~Writes() { finish(); }

    /// Its last change, while that is not on the disk.
    const Content* unwritten(const QString& path) const
    {
        const auto change = m_unwritten.find(path);
        return change == m_unwritten.end() ? nullptr : &change->second.content;
    }

    void change(const QString& name, Content content)
    {
        const QString path = pathOf(name);
        ++m_changes;
        // Those that the disk refused go first, so that the changes still land in the order in which they were made.
        for (auto& [refusedPath, refused] : m_unwritten) {
            if (refused.isRefused && refusedPath != path)
                write(refusedPath, refused);
        }
        Unwritten& entry = m_unwritten[path];
        entry.name = name;
        entry.content = std::move(content);
        if (entry.firstChange == 0)
            entry.firstChange = m_changes;
        write(path, entry);
    }

    /// With `untilWritten`, the answer waits for the changes that the disk refused to be written after all.
    Subscription afterAll(bool untilWritten, std::function<void(bool isWritten)> onTried)
    {
        Waiter& waiter = m_waiters.emplace_back(Waiter{m_changes, untilWritten, {}});
        Subscription subscription = waiter.tried.await(std::move(onTried));
        // Never inside the call, also when nothing is on its way.
        if (!m_answering.isActive())
            m_answering = EventLoop::post([this] { answerWaiters(); });
        return subscription;
    }

    /// Waits for the change being written, then writes the rest on this thread. No one is answered any more.
    void finish()
    {
        m_worker.reset();
        m_waiters.clear();
        m_answering.reset();
        for (const auto& [path, change] : std::exchange(m_unwritten, {})) {
            if (const std::optional<QString> failure = store(path, change.content))
                qWarning() << "Cannot write the store" << change.name << "-" << *failure;
        }
    }

private:
    struct Unwritten {
        QString name;
        Content content;
        /// The number of its first change that the disk does not have yet.
        std::uint64_t firstChange = 0;
        /// The disk refused its last write, and none is on its way.
        bool isRefused = false;
        /// Until it is written, so that a disk that refuses every write is not told of in every change.
        bool isRefusalLogged = false;
        Subscription written;
    };

    struct Waiter {
        /// How many changes had been made when it came.
        std::uint64_t changes;
        bool untilWritten;
        Completion<bool> tried;
    };

    void write(const QString& path, Unwritten& entry)
    {
        entry.isRefused = false;
        // Only the last write's report counts; an earlier one is written first all the same.
        entry.written = worker().run<std::optional<QString>>(
            [path, content = entry.content] { return store(path, content); },
            [this, path](const std::optional<QString>& failure) { report(path, failure); });
    }

    void report(const QString& path, const std::optional<QString>& failure)
    {
        // Heard only while the entry holds the write's subscription, so it is there.
        const auto entry = m_unwritten.find(path);
        if (!failure) {
            m_unwritten.erase(entry);
        } else {
            if (!std::exchange(entry->second.isRefusalLogged, true))
                qWarning() << "Cannot write the store" << entry->second.name << "-" << *failure
                           << "- it is written again with the next change";
            entry->second.isRefused = true;
        }
        answerWaiters();
    }

    /// The answer for a waiter, or none while a change that it waits for is still to be written.
    std::optional<bool> outcomeFor(const Waiter& waiter) const
    {
        bool isRefused = false;
        for (const auto& [path, entry] : m_unwritten) {
            if (entry.firstChange > waiter.changes)
                continue;
            if (!entry.isRefused || waiter.untilWritten)
                return std::nullopt;
            isRefused = true;
        }
        return !isRefused;
    }

    /// An answer may make changes and wait for them, so each is taken out of the list before it is given.
    void answerWaiters()
    {
        std::vector<std::pair<Completion<bool>, bool>> answers;
        std::erase_if(m_waiters, [&](const Waiter& waiter) {
            const std::optional<bool> outcome = outcomeFor(waiter);
            if (outcome)
                answers.emplace_back(waiter.tried, *outcome);
            return outcome || !waiter.tried.isAwaited();
        });
        for (const auto& [tried, isWritten] : answers)
            tried.complete(isWritten);
    }

    Worker& worker()
    {
        if (!m_worker)
            m_worker = std::make_unique<Worker>();
        return *m_worker;
    }

    std::map<QString, Unwritten> m_unwritten;
    std::uint64_t m_changes = 0;
    std::vector<Waiter> m_waiters;
    Subscription m_answering;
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
    return writes->afterAll(true, [onWritten = std::move(onWritten)](bool) { onWritten(); });
}

Subscription KeyValueStore::afterTryingToWrite(std::function<void(bool isWritten)> onTried)
{
    return writes->afterAll(false, std::move(onTried));
}

void KeyValueStore::finishWriting()
{
    writes->finish();
}

} // namespace dozu
