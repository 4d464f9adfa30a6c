#pragma once

#include "platform/events/Subscription.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace dozu {

class Worker;

/// How much of a picture is shown, and at how many pixels: its middle, no wider than `widest` times its height, and
/// no more than `tallest` pixels tall. A smaller picture is not enlarged.
struct ImageFit {
    int tallest = 0;
    double widest = 1;
};

/// The part of `image` that `fit` shows, at the size shown, in the form that a texture takes without a conversion.
QImage fitted(const QImage& image, ImageFit fit);

/// Decodes a PNG, JPEG or GIF picture of sensible size and fits it, both on `worker`, and reports it in a later turn
/// ready to draw; null when it is none.
Subscription decodeImage(Worker& worker, QByteArray bytes, ImageFit fit, std::function<void(QImage)> onDone);

} // namespace dozu
