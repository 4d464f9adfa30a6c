#include "dev-backend/LoopbackServer.h"

#include <httplib.h>

#include <stdexcept>

namespace dozu::dev {

namespace {

constexpr const char* contentType = "application/octet-stream";

void sendInPieces(httplib::Response& response, const LoopbackServer::Response& answer)
{
    const auto body = std::make_shared<std::string>(answer.body.toStdString());
    response.set_content_provider(
        body->size(), contentType,
        [body, pause = answer.betweenPieces, piece = static_cast<std::size_t>(answer.pieceBytes)](
            std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0)
                pause();
            return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
        },
        [done = answer.whenDone](bool) {
            if (done)
                done();
        });
}

/// Without a length, the end of the connection is the end of the reply: the client cannot tell that some is missing.
void sendCutShort(httplib::Response& response, const LoopbackServer::Response& answer)
{
    const auto part = std::make_shared<std::string>(answer.body.left(*answer.cutAfter).toStdString());
    response.set_content_provider(contentType, [part](std::size_t, httplib::DataSink& sink) {
        sink.write(part->data(), part->size());
        sink.done();
        return true;
    });
}

} // namespace

LoopbackServer::LoopbackServer(int port, Handler handler)
    : m_server(std::make_unique<httplib::Server>())
    , m_port(port)
{
    // The body is read here because the library refuses forms over 8 KiB, which a long list of ids exceeds.
    m_server->Post("/(.*)", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                           const httplib::ContentReader& read) {
        QByteArray body;
        read([&](const char* data, std::size_t size) {
            body.append(data, static_cast<qsizetype>(size));
            return true;
        });
        const Response answer = handler(QString::fromStdString(request.matches[1]), body);
        response.status = static_cast<int>(answer.status);
        if (answer.cutAfter)
            sendCutShort(response, answer);
        else if (answer.betweenPieces && !answer.body.isEmpty())
            sendInPieces(response, answer);
        else
            response.set_content(answer.body.toStdString(), contentType);
    });
    // An idle connection that was kept alive would hold up the end of the server.
    m_server->set_keep_alive_max_count(1);
    m_server->set_tcp_nodelay(true);
    bind();

    m_listener = std::jthread([this] { m_server->listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!m_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    m_server->stop();
}

void LoopbackServer::bind()
{
    // The library's own options would let two servers share a port.
    const auto listening = std::make_shared<socket_t>();
    m_server->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    const int wanted = m_port;
    if (wanted == 0)
        m_port = m_server->bind_to_any_port(address);
    if (m_port < 0 || (wanted != 0 && !m_server->bind_to_port(address, wanted)))
        throw std::runtime_error("Cannot listen on port " + std::to_string(wanted));
    // The library's backlog of five drops connections when the app starts many requests at once.
    ::listen(*listening, SOMAXCONN);
}

} // namespace dozu::dev
