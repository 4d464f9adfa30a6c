#pragma once

#include "platform/device/Device.h"
#include "platform/events/Lifetime.h"
#include "support/device/HeldClipboard.h"
#include "support/device/ScriptedSocial.h"

#include <QDir>
#include <QTemporaryDir>

namespace dozu {

/// The current `Device` for a test, with a data folder of its own. Class-wide state ends with it.
class TemporaryDevice {
public:
    /// Without a language code the app does not count as running on a device.
    /// The data folder lies in `parentFolder`, or in the system's temporary folder without one.
    explicit TemporaryDevice(std::optional<QString> languageCode = "en", const QString& parentFolder = {})
        : m_folder(parentFolder.isEmpty() ? QDir::tempPath() + "/XXXXXX" : parentFolder + "/XXXXXX")
        , m_languageCode(std::move(languageCode))
    {
        switchOn();
    }
    ~TemporaryDevice() { shutDownClassWideState(); }

    /// Forgets everything but the data folder, as a new process would.
    void restart()
    {
        shutDownClassWideState();
        switchOn();
    }

    QString dataFolder() const { return m_folder.path(); }
    ScriptedSocial& social() const { return static_cast<ScriptedSocial&>(m_device->social()); }

private:
    void switchOn()
    {
        m_device.emplace(Device::Setup{dataFolder(), m_languageCode, std::make_unique<ScriptedSocial>(),
                                       std::make_unique<HeldClipboard>()});
    }

    QTemporaryDir m_folder;
    std::optional<QString> m_languageCode;
    std::optional<Device> m_device;
};

} // namespace dozu
