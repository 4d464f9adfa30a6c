#pragma once

#include <QByteArray>

namespace dozu {

/// DES in ECB mode with PKCS #5 padding, under the first eight bytes of `key`.
QByteArray desEncrypt(const QByteArray& key, const QByteArray& plain);

/// Throws `DecodeError` for a wrong length or padding.
QByteArray desDecrypt(const QByteArray& key, const QByteArray& cipher);

} // namespace dozu
