#include "platform/device/KeyValueStore.h"

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/events/Completion.h"
#include "platform/events/Lifetime.h"
#include "platform/events/Worker.h"
#include "platform/time/Timer.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>

#include <algorithm>
#include <cstdint>
#include <deque>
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
/// made, as far as the disk takes them. Reads take a store's last change before its file. A change counts as written
/// once the disk has it, and not before: one that the disk refused stays, and is written again with the next change or
/// after a while.
class Writes {
public:
    /// How long the changes that the disk refused wait to be written again, when no other change comes first.
    static constexpr double retryMilliseconds = 1000;

    /// What a waiter waits for.
    enum class Until { Written, Tried };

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
        writeRefusedChangesBesides(path);
        Unwritten& entry = m_unwritten[path];
        entry.name = name;
        entry.content = std::move(content);
        entry.lastChange = m_changes;
        if (entry.firstChange == 0)
            entry.firstChange = m_changes;
        write(path, entry);
    }

    /// Until the changes that the disk refused are written after all, or only until they were tried; those of the store
    /// at `path` alone, where one is given.
    Subscription afterAll(Until until, std::function<void(bool isWritten)> onTried,
                          std::optional<QString> path = std::nullopt, std::function<void()> onRefused = {})
    {
        Waiter& waiter = m_waiters.emplace_back(Waiter{m_changes, until, std::move(path), {}, std::move(onRefused)});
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
        m_retry.stop();
        for (const auto& [path, change] : std::exchange(m_unwritten, {})) {
            if (const std::optional<QString> failure = store(path, change.content))
                qWarning() << "Cannot write the store" << change.name << "-" << *failure;
        }
    }

private:
    struct Unwritten {
        QString name;
        Content content;
        /// The number of its first change that the disk does not have yet, and that of its last change.
        std::uint64_t firstChange = 0;
        std::uint64_t lastChange = 0;
        /// The numbers of the changes whose writes are on their way, oldest first. None while the disk has refused
        /// its last write.
        std::deque<std::uint64_t> writing;
        /// Until it is written, so that a disk that refuses every write is not told of in every change.
        bool isRefusalLogged = false;
        Subscriptions writes;
    };

    struct Waiter {
        /// How many changes had been made when it came.
        std::uint64_t changes;
        Until until;
        /// The store whose changes it waits for; every store's without one.
        std::optional<QString> path;
        Completion<bool> tried;
        /// Hears of each refused try of a change that it waits for, while it waits.
        std::function<void()> onRefused;
    };

    static bool isRefused(const Unwritten& entry) { return entry.writing.empty(); }

    /// In the order in which they were first made, before the change to the store at `path`.
    void writeRefusedChangesBesides(const QString& path)
    {
        std::vector<std::pair<std::uint64_t, QString>> refused;
        for (const auto& [refusedPath, entry] : m_unwritten) {
            if (isRefused(entry) && refusedPath != path)
                refused.emplace_back(entry.firstChange, refusedPath);
        }
        std::ranges::sort(refused);
        for (const auto& [firstChange, refusedPath] : refused)
            write(refusedPath, m_unwritten.at(refusedPath));
    }

    void write(const QString& path, Unwritten& entry)
    {
        const std::uint64_t change = entry.lastChange;
        entry.writing.push_back(change);
        entry.writes += worker().run<std::optional<QString>>(
            [path, content = entry.content] { return store(path, content); },
            [this, path, change](const std::optional<QString>& failure) { report(path, change, failure); });
    }

    /// Each write is reported, in the order of the writes: one that lands lands every change of its store before it.
    void report(const QString& path, std::uint64_t change, const std::optional<QString>& failure)
    {
        // Heard only while the entry holds the write's subscription, so it is there.
        const auto entry = m_unwritten.find(path);
        Unwritten& unwritten = entry->second;
        std::erase(unwritten.writing, change);
        if (!failure && unwritten.writing.empty()) {
            m_unwritten.erase(entry);
        } else if (!failure) {
            unwritten.firstChange = unwritten.writing.front();
        } else if (!std::exchange(unwritten.isRefusalLogged, true)) {
            qWarning() << "Cannot write the store" << unwritten.name << "-" << *failure
                       << "- it is written again with the next change, or in a second";
        }
        if (failure && isRefused(unwritten))
            m_retry.start(retryMilliseconds, [this] { writeRefusedChangesBesides({}); });
        if (failure)
            tellOfRefusal(path, unwritten);
        answerWaiters();
    }

    static bool waitsFor(const Waiter& waiter, const QString& path, const Unwritten& entry)
    {
        return entry.firstChange <= waiter.changes && (!waiter.path || path == *waiter.path);
    }

    /// A callback may end another waiter's subscription, so each is asked again right before it is told.
    void tellOfRefusal(const QString& path, const Unwritten& entry)
    {
        std::vector<std::pair<Completion<bool>, std::function<void()>>> told;
        for (const Waiter& waiter : m_waiters) {
            if (waiter.onRefused && waitsFor(waiter, path, entry))
                told.emplace_back(waiter.tried, waiter.onRefused);
        }
        for (const auto& [tried, onRefused] : told) {
            if (tried.isAwaited())
                onRefused();
        }
    }

    /// The answer for a waiter, or none while a change that it waits for is still to be written.
    std::optional<bool> outcomeFor(const Waiter& waiter) const
    {
        bool isAnyRefused = false;
        for (const auto& [path, entry] : m_unwritten) {
            if (!waitsFor(waiter, path, entry))
                continue;
            if (!isRefused(entry) || waiter.until == Until::Written)
                return std::nullopt;
            isAnyRefused = true;
        }
        return !isAnyRefused;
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
    /// Writes the refused changes again while no other change comes, so that a disk that has room again soon takes
    /// them, and whoever waits for them hears of it.
    Timer m_retry;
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
    return writes->afterAll(Writes::Until::Written, [onWritten = std::move(onWritten)](bool) { onWritten(); });
}

Subscription KeyValueStore::afterTryingToWrite(std::function<void(bool isWritten)> onTried)
{
    return writes->afterAll(Writes::Until::Tried, std::move(onTried));
}

Subscription KeyValueStore::afterWritingItsChanges(std::function<void()> onWritten,
                                                   std::function<void()> onRefused) const
{
    return writes->afterAll(
        Writes::Until::Written, [onWritten = std::move(onWritten)](bool) { onWritten(); }, pathOf(m_name),
        std::move(onRefused));
}

Subscription KeyValueStore::afterTryingToWriteItsChanges(std::function<void(bool isWritten)> onTried) const
{
    return writes->afterAll(Writes::Until::Tried, std::move(onTried), pathOf(m_name));
}

void KeyValueStore::finishWriting()
{
    writes->finish();
}

} // namespace dozu
