#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

namespace dozu::dev {

/// Serves HTTP POST on 127.0.0.1 for as long as it lives.
class LoopbackServer {
public:
    enum class Status { Ok = 200, Forbidden = 403, NotFound = 404, Failed = 500 };

    struct Response {
        Status status = Status::Ok;
        QByteArray body;
        /// When set, the body goes out `pieceBytes` at a time, with this called between the pieces.
        std::function<void()> betweenPieces = {};
        qsizetype pieceBytes = 1;
        /// For a body that goes out in pieces: called once it has gone, or the connection has broken.
        std::function<void()> whenDone = {};
        /// When set, the reply announces no length, and the connection closes once this much of the body has gone.
        std::optional<qsizetype> cutAfter = {};
    };

    /// Called on several threads at once, with the path less its leading "/".
    using Handler = std::function<Response(const QString& path, const QByteArray& body)>;

    static constexpr const char* address = "127.0.0.1";

    /// Port 0 picks a free one. Throws `std::runtime_error` when the port cannot be had.
    LoopbackServer(int port, Handler handler);

    /// Waits for the handlers that are running.
    ~LoopbackServer();

    int port() const { return m_port; }

private:
    void bind();

    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::jthread m_listener;
};

} // namespace dozu::dev
