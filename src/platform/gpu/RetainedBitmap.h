#pragma once

#include <QByteArray>
#include <QImage>

#include <future>

namespace dozu {

/// A bitmap kept only for the day that the GPU context is lost.
class RetainedBitmap {
public:
    explicit RetainedBitmap(QImage bitmap);

    QImage bitmap() const;

    /// Deflates a large bitmap, off the UI thread; letting go of it never waits for that.
    void compact();

private:
    QImage m_bitmap;
    QSize m_size;
    QImage::Format m_format;
    std::shared_future<QByteArray> m_deflated;
};

} // namespace dozu
