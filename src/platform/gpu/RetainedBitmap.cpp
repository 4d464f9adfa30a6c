#include "platform/gpu/RetainedBitmap.h"

#include <thread>
#include <utility>

namespace dozu {
namespace {

constexpr qsizetype smallestWorthDeflating = 1 << 20;
constexpr int fastestCompression = 1;

} // namespace

RetainedBitmap::RetainedBitmap(QImage bitmap)
    : m_bitmap(std::move(bitmap))
    , m_size(m_bitmap.size())
    , m_format(m_bitmap.format())
{
}

QImage RetainedBitmap::bitmap() const
{
    if (!m_deflated.valid())
        return m_bitmap;
    const QByteArray bytes = qUncompress(m_deflated.get());
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData());
    return QImage(pixels, m_size.width(), m_size.height(), bytes.size() / m_size.height(), m_format).copy();
}

void RetainedBitmap::compact()
{
    if (m_bitmap.sizeInBytes() < smallestWorthDeflating)
        return;
    std::promise<QByteArray> deflating;
    m_deflated = deflating.get_future().share();
    // Not joined, unlike a thread of `std::async`, so that letting go of the bitmap never waits for its deflating,
    // which touches nothing but its own data.
    std::thread([held = std::exchange(m_bitmap, {}), deflating = std::move(deflating)]() mutable {
        const QImage bitmap = std::exchange(held, {});
        QByteArray deflated = qCompress(bitmap.constBits(), bitmap.sizeInBytes(), fastestCompression);
        deflated.squeeze();
        deflating.set_value(std::move(deflated));
    }).detach();
}

} // namespace dozu
