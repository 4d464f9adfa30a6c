#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace dozu {

/// A small named store in the device's data folder. It holds no state of its own: every change is written at once
/// and atomically, so stores of one name always agree. Any text can be a name.
class KeyValueStore {
public:
    explicit KeyValueStore(QString name);

    /// Undefined when there is no such entry.
    QJsonValue value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value);
    void clear();

private:
    QString m_name;
};

} // namespace dozu
