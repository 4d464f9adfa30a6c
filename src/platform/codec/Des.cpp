/*
 * Encrypts and decrypts byte arrays with DES through nettle, each block on its own. Both
 * directions share `transformed`, which needs a whole number of blocks: encryption pads up to one,
 * while decryption checks the length first and the padding afterwards.
 */
#include "platform/codec/Des.h"

#include "platform/codec/DecodeError.h"

#include <nettle/des.h>

namespace dozu {
namespace {

QByteArray transformed(const QByteArray& key, QByteArray data, decltype(&des_encrypt) transform)
{
    // nettle reads eight key bytes, so a shorter key is filled up with zeros.
    const QByteArray fullKey = key.leftJustified(DES_KEY_SIZE, '\0');
    des_ctx context;
    // The result only says whether the key is a weak one, which works all the same.
    des_set_key(&context, reinterpret_cast<const std::uint8_t*>(fullKey.constData()));
    auto* blocks = reinterpret_cast<std::uint8_t*>(data.data());
    transform(&context, data.size(), blocks, blocks);
    return data;
}

} // namespace

QByteArray desEncrypt(const QByteArray& key, const QByteArray& plain)
{
    // From 1 to 8: 13 bytes get 3 more, and 8 bytes get a whole block more, so there is always
    // padding to remove.
    const auto padding = static_cast<char>(DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE);
    return transformed(key, plain + QByteArray(padding, padding), des_encrypt);
}

QByteArray desDecrypt(const QByteArray& key, const QByteArray& cipher)
{
    if (cipher.isEmpty() || cipher.size() % DES_BLOCK_SIZE != 0)
        throw DecodeError("the cipher text is no whole number of blocks");
    const QByteArray padded = transformed(key, cipher, des_decrypt);
    const char padding = padded.back();
    if (padding < 1 || padding > DES_BLOCK_SIZE || !padded.endsWith(QByteArray(padding, padding)))
        throw DecodeError("the deciphered text has a wrong padding");
    return padded.chopped(padding);
}

} // namespace dozu
