#pragma once

#include "platform/events/Subscription.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace dozu {

/// A small named store in the device's data folder, for the UI thread. It holds no state of its own: every change is
/// seen at once by every store of its name, and written atomically, in order and off the UI thread, so that no turn
/// waits for the disk. A change that the disk refuses is logged, stays what reads see, and is written again with the
/// next change, each second while none comes, and at the shutdown, which writes what is still on its way. Any text can
/// be a name.
class KeyValueStore {
public:
    explicit KeyValueStore(QString name);

    /// Undefined when there is no such entry.
    QJsonValue value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value);
    void clear();

    /// Calls back on the UI thread once every change made so far is on the disk; not while one of them is refused.
    static Subscription afterWriting(std::function<void()> onWritten);
    /// Calls back on the UI thread once every change made so far is on the disk or was refused by it, and tells which.
    static Subscription afterTryingToWrite(std::function<void(bool isWritten)> onTried);
    /// As `afterWriting` and `afterTryingToWrite`, for the changes of this store alone: a change of another store that
    /// the disk refuses neither holds the answer back nor makes it a refusal. Until they are written, `onRefused` hears
    /// of each try of them that the disk refused, so that whoever waits can tell that the writing still goes on.
    Subscription afterWritingItsChanges(std::function<void()> onWritten, std::function<void()> onRefused = {}) const;
    Subscription afterTryingToWriteItsChanges(std::function<void(bool isWritten)> onTried) const;
    /// Writes every change still on its way before it returns, for an ending that skips the shutdown.
    static void finishWriting();

private:
    QString m_name;
};

} // namespace dozu
