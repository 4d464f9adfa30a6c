#pragma once

#include "platform/events/Subscription.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace dozu {

struct HttpRequest {
    struct Field {
        QString name;
        QString value; ///< Percent-encoded as UTF-8 on the way out.
    };

    QUrl url;
    std::vector<Field> fields;
    qint64 largestReply = 1 << 20; ///< In bytes. A longer reply fails as soon as it is seen to be longer.
};

struct HttpReply {
    std::optional<QString> error;
    QByteArray body;
    /// The body came without a length and unchunked, so that it ended where the connection did: a cut in it looks
    /// like its end.
    bool mayBeCut = false;
};

/// Posts forms. Certificates are verified, plain http goes only to loopback, and a request fails once it moves less
/// than 1 kB in 30 s of the app's clock, counted from when it gets one of the connections to its host.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// Reports exactly once and never inside the call, also for a request that cannot be sent at all.
    Subscription post(const HttpRequest& request, std::function<void(HttpReply)> onDone);

    /// For requests whose reply is of no interest; a failure is logged.
    void post(const HttpRequest& request);

    /// The bytes of body that the replies under way have brought so far, as their progress is counted.
    qint64 bytesReceived() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu
