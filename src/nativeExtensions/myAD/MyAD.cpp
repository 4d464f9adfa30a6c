/*
 * Counts the extension as present only when a device exists and it reports a language code.
 */
#include "nativeExtensions/myAD/MyAD.h"

#include "platform/device/Device.h"

namespace dozu {

bool MyAD::extContext()
{
    return Device::exists() && Device::current().languageCode().has_value();
}

QString MyAD::languageCode()
{
    return extContext() ? *Device::current().languageCode() : "none";
}

} // namespace dozu
