#include "platform/device/KeyValueStore.h"

#include "platform/device/Device.h"
#include "platform/device/Files.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>

namespace dozu {
namespace {

/// Names may hold outside text of any length, so the file is called after a digest.
QString pathOf(const QString& name)
{
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return Device::current().dataFolder() + "/stores/" + QString::fromLatin1(digest.toHex()) + ".json";
}

QJsonObject entriesOf(const QString& name)
{
    const QByteArray content = readFile(pathOf(name));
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
    writeFileAtomically(pathOf(m_name), QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

void KeyValueStore::clear()
{
    QFile file(pathOf(m_name));
    if (file.exists() && !file.remove())
        qWarning() << "Cannot clear the store" << m_name << "-" << file.errorString();
}

} // namespace dozu
