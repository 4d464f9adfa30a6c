#pragma once

#include "platform/events/Signal.h"
#include "platform/events/Subscription.h"

#include <QFile>
#include <QLocalServer>
#include <QStringList>

#include <chrono>

namespace dozu {

class TerminationSignals;

/// Lets one process at a time run on a data folder; a later launch hands its files over to that one.
class SingleInstance {
public:
    /// How long a later launch waits for the running one to say a word, to take the files or to end.
    static constexpr std::chrono::milliseconds defaultPatience{15'000};

    /// Throws `std::runtime_error` when the folder cannot be made or written.
    explicit SingleInstance(const QString& dataFolder, std::chrono::milliseconds patience = defaultPatience);

    /// True when the folder is now this process's; false when the running one has taken the files, which it answers
    /// once their record is on its disk. It says at once that it has them, and again at each try that its disk refuses,
    /// so this waits as long as it speaks, however long the disk refuses; should it end meanwhile, this hands the files
    /// to the next one or takes over. Throws `std::runtime_error` once the running one has said nothing for the
    /// patience, and as soon as `signals` has caught one, wherever the claim is.
    bool claimOrHandOver(const QStringList& fileAddresses, const TerminationSignals* signals = nullptr);

    /// From here on a later launch waits for this process to end.
    void stopAnswering() { m_server.close(); }

    /// Tells this launch from every other. The running one records the files of a launch under its id, so that the
    /// launch, should the running one end before it answers, finds them recorded when it takes over.
    const QString& launchId() const { return m_launchId; }

    /// A later launch hands its files over, with its id, only while this is listened to; otherwise it waits for this
    /// process to end. It is answered once what the listener recorded of them in `HandedFiles` is on the disk.
    Signal<const QStringList&, const QString&> launchedAgain;

private:
    class Patience;
    /// Whether the running one took the files, spoke and then ended, or was not reached or hung up without a word.
    enum class HandOver { Taken, Ended, Unheard };

    bool tryLock();
    HandOver tryHandOver(const QStringList& fileAddresses, Patience& patience) const;
    void startAnswering();
    void answer(QLocalSocket& launch);

    QString m_launchId;
    std::chrono::milliseconds m_patience;
    QFile m_lock;
    QString m_socketName;
    QLocalServer m_server;
    Subscriptions m_answers;
};

} // namespace dozu
