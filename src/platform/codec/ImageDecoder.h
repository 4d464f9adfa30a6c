#pragma once

#include "platform/events/Subscription.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace dozu {

/// Decodes a PNG, JPEG or GIF picture of sensible size and reports it in a later turn; null when it is none.
Subscription decodeImage(QByteArray bytes, std::function<void(QImage)> onDone);

} // namespace dozu
