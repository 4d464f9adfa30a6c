#pragma once

#include "platform/device/Device.h"

namespace dozu {

/// The content-resolver extension, which exists only on a device.
class ContentLoader {
public:
    /// The file address behind the content or file address that another app passed; nothing when there is none.
    std::optional<QString> getURI(const QString& address) const { return m_device.resolveContent(address); }

private:
    const Device& m_device = Device::current();
};

} // namespace dozu
