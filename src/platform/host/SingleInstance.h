#pragma once

#include "platform/events/Signal.h"
#include "platform/events/Subscription.h"

#include <QFile>
#include <QLocalServer>
#include <QStringList>

namespace dozu {

/// Lets one process at a time run on a data folder; a later launch hands its files over to that one.
class SingleInstance {
public:
    /// Throws `std::runtime_error` when the folder cannot be made or written.
    explicit SingleInstance(const QString& dataFolder);

    /// True when the folder is now this process's; false when the running one has taken the files, which it answers
    /// once their record is on its disk, however long the disk refuses it. Throws `std::runtime_error` when that one
    /// neither takes the files nor ends in time.
    bool claimOrHandOver(const QStringList& fileAddresses);

    /// From here on a later launch waits for this process to end.
    void stopAnswering() { m_server.close(); }

    /// Tells this launch from every other. The running one records the files of a launch under its id, so that the
    /// launch, should the running one end before it answers, finds them recorded when it takes over.
    const QString& launchId() const { return m_launchId; }

    /// A later launch hands its files over, with its id, only while this is listened to; otherwise it waits for this
    /// process to end. It is answered once what the listener recorded of them in `HandedFiles` is on the disk.
    Signal<const QStringList&, const QString&> launchedAgain;

private:
    bool tryLock();
    bool tryHandOver(const QStringList& fileAddresses) const;
    void startAnswering();
    void answer(QLocalSocket& launch);

    QString m_launchId;
    QFile m_lock;
    QString m_socketName;
    QLocalServer m_server;
    Subscriptions m_answers;
};

} // namespace dozu
