#include "platform/host/SingleInstance.h"

#include "platform/device/HandedFiles.h"
#include "platform/events/EventLoop.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QUuid>

#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

namespace dozu {
namespace {

constexpr int patienceMilliseconds = 15'000;
constexpr int retryMilliseconds = 50;
constexpr int longestSocketPath = 100;

/// The socket lies with the data, unless that path is too long for a socket.
QString socketNameFor(const QDir& folder)
{
    const QString path = folder.canonicalPath() + "/instance.socket";
    if (path.toUtf8().size() <= longestSocketPath)
        return path;
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_launchId(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_lock(QDir(dataFolder).filePath("instance.lock"))
{
    if (!QDir().mkpath(dataFolder) || !m_lock.open(QIODevice::ReadWrite))
        throw std::runtime_error("Cannot write to the data folder " + dataFolder.toStdString() + ".");
    m_socketName = socketNameFor(dataFolder);
}

bool SingleInstance::claimOrHandOver(const QStringList& fileAddresses)
{
    // The other process may be just starting or just ending.
    for (const QDeadlineTimer patience(patienceMilliseconds); !patience.hasExpired();) {
        if (tryLock()) {
            startAnswering();
            return true;
        }
        if (tryHandOver(fileAddresses))
            return false;
        QThread::msleep(retryMilliseconds);
    }
    throw std::runtime_error("The app already runs on this data folder and does not answer.");
}

bool SingleInstance::tryLock()
{
    // The system frees this lock however the process ends. A file system without locks does not keep the app out.
    return flock(m_lock.handle(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool SingleInstance::tryHandOver(const QStringList& fileAddresses) const
{
    QLocalSocket running;
    running.connectToServer(m_socketName);
    if (!running.waitForConnected(patienceMilliseconds))
        return false;
    // The id cannot be taken for an address, which always names its scheme.
    running.write((QStringList{m_launchId} + fileAddresses).join(' ').toUtf8() + '\n');
    // Answered once the running one has the files on its disk, which may refuse them for a while; should it end
    // meanwhile, the connection ends, and this launch tries again.
    constexpr int untilAnswered = -1;
    return running.waitForReadyRead(untilAnswered);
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
    const auto respond = [launch = QPointer(&launch)] {
        if (!launch)
            return;
        launch->write("\n");
        launch->flush();
    };
    // The answer tells that the files are taken, so the launch may end: only once their record is on the disk. While
    // the disk refuses it, the launch waits; should this process end first, the launch hands them over again to the
    // next one or takes over itself, and finds whatever the ending wrote of the record. A launch without files waits
    // for no record.
    m_answers += fileAddresses.isEmpty() ? EventLoop::post(respond) : HandedFiles().afterRecording(respond);
}

} // namespace dozu
