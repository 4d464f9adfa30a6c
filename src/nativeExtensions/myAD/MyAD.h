#pragma once

#include <QString>

namespace dozu {

/// The app's device-info extension.
class MyAD {
public:
    /// Whether the extension is present: the app's one test for running on a device.
    static bool extContext();

    /// The device language, starting with its two-letter code in either case; "none" without the extension.
    static QString languageCode();
};

} // namespace dozu
