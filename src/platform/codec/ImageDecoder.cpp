/*
 * Recognises a picture by its first bytes, decodes it with Qt, then crops and shrinks it for
 * display. `decodeImage` runs `decoded` and `fitted` as one job on the worker. A refused picture
 * travels on as a null image, which `fitted` passes through to `onDone`.
 */
#include "platform/codec/ImageDecoder.h"

#include "platform/events/Worker.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

#include <algorithm>

namespace dozu {
namespace {

constexpr int longestSide = 4096;

/// Outside bytes are kept away from all the other decoders that Qt may have.
QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    return bytes.startsWith("GIF8") ? "gif" : "";
}

QImage refuse(const QString& reason)
{
    qWarning() << "Cannot decode a picture:" << reason;
    return {};
}

QImage decoded(QByteArray bytes)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return refuse("it is no PNG, JPEG or GIF");
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // Asked before `read`, so that a picture known to be too large is never decoded: 4096 by 4096
    // at four bytes a pixel already takes 64 MiB.
    if (const QSize size = reader.size(); size.width() > longestSide || size.height() > longestSide)
        return refuse("it is too large");
    const QImage image = reader.read();
    return image.isNull() ? refuse(reader.errorString()) : image;
}

} // namespace

QImage fitted(const QImage& image, ImageFit fit)
{
    if (image.isNull())
        return {};
    // With `widest` 1.5 and `tallest` 200, a picture of 1000 by 400 is cut to 600 by 400, starting
    // at x = 200, and then scaled to 300 by 200.
    const int widest = std::max(1, static_cast<int>(fit.widest * image.height()));
    QImage shown = image.width() > widest ? image.copy((image.width() - widest) / 2, 0, widest, image.height()) : image;
    if (shown.height() > fit.tallest)
        shown = shown.scaled(std::max(1, shown.width() * fit.tallest / shown.height()), fit.tallest,
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::move(shown).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Subscription decodeImage(Worker& worker, QByteArray bytes, ImageFit fit, std::function<void(QImage)> onDone)
{
    return worker.run<QImage>([bytes = std::move(bytes), fit] { return fitted(decoded(bytes), fit); },
                              std::move(onDone));
}

} // namespace dozu
