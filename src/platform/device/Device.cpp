/*
 * Sets up the current device: it checks that the data folder can be written, loads or makes the id
 * there, and only then publishes itself for `current()`. A constructor that throws therefore never
 * becomes the current device.
 */
#include "platform/device/Device.h"

#include "platform/device/Files.h"

#include <QDir>
#include <QTemporaryFile>
#include <QUuid>

#include <stdexcept>

namespace dozu {
namespace {

Device* currentDevice = nullptr;

void requireWritableFolder(const QString& folder)
{
    // The probe is a real file, removed again when the temporary object ends.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QTemporaryFile(folder + "/probe").open())
        throw std::runtime_error(QString("cannot write to the data folder %1").arg(folder).toStdString());
}

QString loadOrMakeId(const QString& path)
{
    QUuid id = QUuid::fromString(QString::fromLatin1(readFile(path)).trimmed());
    // An empty or malformed file parses to the null id, and is replaced.
    if (id.isNull()) {
        id = QUuid::createUuid();
        writeFileAtomically(path, id.toByteArray(QUuid::WithoutBraces));
    }
    // The result has 32 hex digits without dashes; the file keeps the dashes.
    return id.toString(QUuid::Id128);
}

} // namespace

Device::Device(Setup setup)
    : m_setup(std::move(setup))
{
    requireWritableFolder(m_setup.dataFolder);
    m_id = loadOrMakeId(m_setup.dataFolder + "/device-id");
    currentDevice = this;
}

Device::~Device()
{
    // A device made later stays current when an earlier one ends.
    if (currentDevice == this)
        currentDevice = nullptr;
}

bool Device::exists()
{
    return currentDevice != nullptr;
}

Device& Device::current()
{
    if (!currentDevice)
        throw std::logic_error("there is no device");
    return *currentDevice;
}

std::optional<QString> Device::resolveContent(const QString& address) const
{
    const QUrl url(address);
    if (!url.isLocalFile())
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

} // namespace dozu
