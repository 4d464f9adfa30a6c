/*
 * Lists and inflates the entries of a ZIP archive held in memory, through libzip. The constructor
 * opens the archive or throws, so the other methods can rely on an open handle. An entry's place
 * in the list from `entryNames` is the index that `read` takes.
 */
#include "platform/codec/Zip.h"

#include "platform/codec/DecodeError.h"

#include <zip.h>

#include <array>

namespace dozu {
namespace {

[[noreturn]] void fail(const char* reason)
{
    throw DecodeError(QString("damaged ZIP archive: %1").arg(reason));
}

} // namespace

class ZipArchive::Impl {
public:
    explicit Impl(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 means that libzip neither copies nor frees the buffer but reads `m_bytes` in
        // place.
        zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), m_bytes.size(), 0, &error);
        m_archive.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        // Copied before `zip_error_fini`, which may free the message.
        const QByteArray reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!m_archive) {
            // An opened archive owns its source, but after a failure the source is still ours to
            // free.
            zip_source_free(source);
            fail(reason.constData());
        }
    }

    zip_t* archive() const { return m_archive.get(); }

private:
    QByteArray m_bytes;
    // Declared after `m_bytes` so that it is destroyed first, while the buffer that it reads still
    // exists.
    std::unique_ptr<zip_t, decltype(&zip_discard)> m_archive{nullptr, zip_discard};
};

bool ZipArchive::hasSignature(const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

ZipArchive::ZipArchive(QByteArray bytes)
    : m_impl(std::make_unique<Impl>(std::move(bytes)))
{
}

ZipArchive::~ZipArchive() = default;

QStringList ZipArchive::entryNames() const
{
    QStringList names;
    while (names.size() < zip_get_num_entries(m_impl->archive(), 0)) {
        const char* name = zip_get_name(m_impl->archive(), names.size(), ZIP_FL_ENC_GUESS);
        if (!name)
            fail(zip_strerror(m_impl->archive()));
        names << QString::fromUtf8(name);
    }
    return names;
}

QByteArray ZipArchive::read(int index, qsizetype maxSize) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(m_impl->archive(), index, 0),
                                                                   zip_fclose);
    if (!entry)
        fail(zip_strerror(m_impl->archive()));

    // The size that the archive states may be a lie, so the limit is checked while inflating.
    constexpr std::size_t chunkSize = 16'384;
    std::array<char, chunkSize> chunk;
    QByteArray content;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            fail(zip_file_strerror(entry.get()));
        // Tested before appending, so `content` never outgrows the limit: with 20,000 allowed,
        // 16,384 bytes and then 3,616 pass, but 3,617 do not.
        if (content.size() + count > maxSize)
            throw DecodeError("an entry of the ZIP archive is too large");
        content.append(chunk.data(), count);
    }
    return content;
}

} // namespace dozu
