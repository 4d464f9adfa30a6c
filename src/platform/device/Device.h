#pragma once

#include "platform/device/Clipboard.h"
#include "platform/device/Social.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace dozu {

/// The services of the device that the app runs on. Exactly one exists at a time, made by the host or by a test.
class Device {
public:
    struct Setup {
        QString dataFolder;
        /// Starts with the two-letter ISO 639-1 code. Without one the device has no device-info extension.
        std::optional<QString> languageCode;
        std::unique_ptr<Social> social;
        std::unique_ptr<Clipboard> clipboard;
    };

    /// Throws `std::runtime_error` when the data folder cannot be made or written.
    explicit Device(Setup setup);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    static bool exists();
    static Device& current();

    const QString& dataFolder() const { return m_setup.dataFolder; }
    const std::optional<QString>& languageCode() const { return m_setup.languageCode; }
    Social& social() const { return *m_setup.social; }
    Clipboard& clipboard() const { return *m_setup.clipboard; }

    /// Random, made once and kept with the data.
    const QString& id() const { return m_id; }

    /// The file address behind the address of a file opened with the app.
    std::optional<QString> resolveContent(const QString& address) const;

private:
    Setup m_setup;
    QString m_id;
};

} // namespace dozu
