#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace dozu {

/// Reads a ZIP archive from memory. Every operation throws `DecodeError` on a damaged archive.
class ZipArchive {
public:
    static bool hasSignature(const QByteArray& bytes);

    explicit ZipArchive(QByteArray bytes);
    ~ZipArchive();

    QStringList entryNames() const;

    /// Also throws when the entry inflates to more than `maxSize` bytes.
    QByteArray read(int index, qsizetype maxSize) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu
