#include "platform/gpu/RetainedBitmap.h"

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
    m_deflated = std::async(std::launch::async, [held = std::exchange(m_bitmap, {})]() mutable {
        const QImage bitmap = std::exchange(held, {});
        QByteArray deflated = qCompress(bitmap.constBits(), bitmap.sizeInBytes(), fastestCompression);
        deflated.squeeze();
        return deflated;
    });
}

} // namespace dozu
