#include "platform/host/SingleInstance.h"

#include "platform/device/HandedFiles.h"
#include "platform/events/EventLoop.h"
#include "platform/host/TerminationSignals.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QUuid>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

namespace dozu {
namespace {

/// How long a claim waits at a time: a signal ends it within this.
constexpr int stepMilliseconds = 50;
constexpr int longestSocketPath = 100;

/// What the running one says to a later launch: that it works on the record of the files, and that they are taken.
constexpr char recording[] = "recording\n";
constexpr char taken[] = "\n";

/// The socket lies with the data, unless that path is too long for a socket.
QString socketNameFor(const QDir& folder)
{
    const QString path = folder.canonicalPath() + "/instance.socket";
    if (path.toUtf8().size() <= longestSocketPath)
        return path;
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace

/// A claim's patience with the running one. It runs from the start of the claim, and again from each word heard and
/// from each ending of a running one that had spoken. No wait of the claim lasts longer than a step, so that a signal
/// ends it within one.
class SingleInstance::Patience {
public:
    Patience(std::chrono::milliseconds span, const TerminationSignals* signals, bool hasFiles)
        : m_span(span)
        , m_deadline(span)
        , m_signals(signals)
        , m_hasFiles(hasFiles)
    {
    }

    void beginAgain() { m_deadline.setRemainingTime(m_span); }

    /// Throws once a signal has come.
    void throwAtASignal() const
    {
        if (m_signals && m_signals->hasArrived())
            throw std::runtime_error("Stopped by a signal." + mayBeLost());
    }

    /// Throws once a signal has come, or once the running one has said nothing for the whole span.
    void check() const
    {
        throwAtASignal();
        if (m_deadline.hasExpired())
            throw std::runtime_error("The app already runs on this data folder and does not answer." + mayBeLost());
    }

    /// How long the next wait may last.
    int step() const { return static_cast<int>(std::min<qint64>(stepMilliseconds, m_deadline.remainingTime())); }

    /// Before the next try.
    void rest() const { QThread::msleep(step()); }

private:
    std::string mayBeLost() const { return m_hasFiles ? " The files named at this launch may not be kept." : ""; }

    std::chrono::milliseconds m_span;
    QDeadlineTimer m_deadline;
    const TerminationSignals* m_signals;
    bool m_hasFiles;
};

SingleInstance::SingleInstance(const QString& dataFolder, std::chrono::milliseconds patience)
    : m_launchId(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_patience(patience)
    , m_lock(QDir(dataFolder).filePath("instance.lock"))
{
    if (!QDir().mkpath(dataFolder) || !m_lock.open(QIODevice::ReadWrite))
        throw std::runtime_error("Cannot write to the data folder " + dataFolder.toStdString() + ".");
    m_socketName = socketNameFor(dataFolder);
}

bool SingleInstance::claimOrHandOver(const QStringList& fileAddresses, const TerminationSignals* signals)
{
    // The other process may be just starting or just ending.
    Patience patience(m_patience, signals, !fileAddresses.isEmpty());
    for (;;) {
        patience.throwAtASignal();
        if (tryLock()) {
            // A signal that came meanwhile would let the app start, only to end it without a word.
            patience.throwAtASignal();
            startAnswering();
            return true;
        }
        // Only once the lock was tried, so that a running one that ended in time is taken over.
        patience.check();
        switch (tryHandOver(fileAddresses, patience)) {
        case HandOver::Taken:
            return false;
        case HandOver::Ended:
            // However long this waited for it, the files go to the next one, or this one takes over.
            patience.beginAgain();
            break;
        case HandOver::Unheard:
            patience.rest();
            break;
        }
    }
}

bool SingleInstance::tryLock()
{
    // The system frees this lock however the process ends. A file system without locks does not keep the app out.
    return flock(m_lock.handle(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

SingleInstance::HandOver SingleInstance::tryHandOver(const QStringList& fileAddresses, Patience& patience) const
{
    QLocalSocket running;
    running.connectToServer(m_socketName);
    while (running.state() == QLocalSocket::ConnectingState) {
        patience.check();
        running.waitForConnected(patience.step());
    }
    if (running.state() != QLocalSocket::ConnectedState)
        return HandOver::Unheard;
    // The id cannot be taken for an address, which always names its scheme. What the socket does not take at once,
    // Qt writes while it waits for words.
    running.write((QStringList{m_launchId} + fileAddresses).join(' ').toUtf8() + '\n');
    running.flush();
    // The running one says at once that it has the files, and again each time its disk refuses their record; it
    // answers once the record is on the disk. Should it end meanwhile, the connection ends.
    bool hasSpoken = false;
    for (;;) {
        while (running.canReadLine()) {
            if (running.readLine() == taken)
                return HandOver::Taken;
            hasSpoken = true;
            patience.beginAgain();
        }
        if (running.state() != QLocalSocket::ConnectedState)
            return hasSpoken ? HandOver::Ended : HandOver::Unheard;
        patience.check();
        running.waitForReadyRead(patience.step());
    }
}

void SingleInstance::startAnswering()
{
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
        while (QLocalSocket* launch = m_server.nextPendingConnection()) {
            QObject::connect(launch, &QLocalSocket::readyRead, launch, [this, launch] { answer(*launch); });
            QObject::connect(launch, &QLocalSocket::disconnected, launch, &QObject::deleteLater);
        }
    });
    QLocalServer::removeServer(m_socketName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketName))
        qWarning() << "A later launch will not reach this one:" << m_server.errorString();
}

void SingleInstance::answer(QLocalSocket& launch)
{
    if (!launch.canReadLine() || !m_server.isListening())
        return;
    // Without a window to show them in, the files would vanish; the launch waits for this process to end instead.
    if (!launchedAgain.hasListeners()) {
        launch.disconnectFromServer();
        return;
    }
    QStringList fileAddresses = QString::fromUtf8(launch.readLine()).trimmed().split(' ', Qt::SkipEmptyParts);
    const bool isNamed = !fileAddresses.isEmpty() && !fileAddresses.front().contains(':');
    const QString launchId = isNamed ? fileAddresses.takeFirst() : QString();
    launchedAgain.raise(fileAddresses, launchId);
    const auto say = [launch = QPointer(&launch)](const char* word) {
        if (!launch)
            return;
        launch->write(word);
        launch->flush();
    };
    // The answer tells that the files are taken, so the launch may end: only once their record is on the disk. Until
    // then the launch is told, at once and at each try that the disk refuses, that this one still works on it, and
    // waits as long as it hears so; should this process end first, the launch hands the files over again to the next
    // one or takes over itself, and finds whatever the ending wrote of the record. A launch without files waits for no
    // record.
    say(recording);
    const auto respond = [say] { say(taken); };
    m_answers += fileAddresses.isEmpty() ? EventLoop::post(respond)
                                         : HandedFiles().afterRecording(respond, [say] { say(recording); });
}

} // namespace dozu
