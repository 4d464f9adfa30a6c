#include "platform/codec/ImageDecoder.h"

#include "platform/events/Completion.h"
#include "platform/events/EventLoop.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QThreadPool>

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
    if (const QSize size = reader.size(); size.width() > longestSide || size.height() > longestSide)
        return refuse("it is too large");
    const QImage image = reader.read();
    return image.isNull() ? refuse(reader.errorString()) : image;
}

} // namespace

Subscription decodeImage(QByteArray bytes, std::function<void(QImage)> onDone)
{
    Completion<QImage> completion;
    Subscription subscription = completion.await(std::move(onDone));
    QThreadPool::globalInstance()->start([bytes = std::move(bytes), completion, work = EventLoop::Work()] {
        EventLoop::handOver([completion, image = decoded(bytes)] { completion.complete(image); });
    });
    return subscription;
}

} // namespace dozu
