/*
 * Checks the form in which a request leaves the app: a timestamp, the enciphered fields and then
 * the plain ones. The expected texts come from an independent cipher tool.
 */
#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

// Seals with a fixed identity, key and time, and joins each pair to "name=value", so that the
// order of the fields is compared too.
QStringList sealed(const BackendRequest& request, double now)
{
    QStringList fields;
    for (const auto& [name, value] : request.seal("dev1", "devkey01", now))
        fields << name + '=' + value;
    return fields;
}

// The cipher texts come from:
//   printf %s TEXT | openssl enc -des-ecb -provider legacy -provider default -K 6465766b65793031 -base64 -A

TEST(BackendRequest, EnciphersUtf8AndEscapedValuesAsOpensslDoes)
{
    // &pass=dev1&types=1ü0&name=Zo%C3%AB%20%26%20%7E@*_+-./&score=3.5
    const auto request =
        BackendRequest("any").add("types", "1ü0").addEscaped("name", "Zoë & ~@*_+-./").add("score", 3.5);
    // The text has 64 bytes, eight full blocks, so the padding adds a ninth: 72 bytes give 96
    // Base64 characters without "=".
    EXPECT_EQ(
        sealed(request, 1000),
        QStringList({"timestamp=1000", "cip0=mhJmw7OaLZvZZvmbh6PGHDg8H42R2sxC9bgJwoGkIHYyiAi0gvuHUSTV4zICuO++JybqGMx7"
                                       "88ICc1RqdcWDJmJsadKScHAq"}));
}

TEST(BackendRequest, EscapesTheBase64PaddingWrapsTheTimeAndLeavesPlainFieldsAlone)
{
    // &pass=dev1
    const auto request = BackendRequest("any").addPlainField("puzzlesIds", joinIds({7, 1700000000000}));
    // 2^32 + 5 wraps to 5, while the larger puzzle id stays whole. The 10 bytes of text are padded
    // to 16, whose Base64 form ends in "==", sent as %3D%3D.
    EXPECT_EQ(sealed(request, 4294967296.0 + 5),
              QStringList({"timestamp=5", "cip0=mhJmw7OaLZs32YFDMMPNcA%3D%3D", "puzzlesIds=7ü1700000000000"}));
}

} // namespace
} // namespace dozu
