/*
 * Serves the app's requests on loopback and spoils chosen replies to order. `DevBackend` forwards
 * to `Impl`, whose `respond` runs on the server's threads: it opens and records a request, takes
 * the first order that fits, asks the `Service` for the true answer and then alters it. The
 * caller's thread places orders, reads the records and sets the clock, so one mutex guards what
 * both sides use. `recover` wakes the replies that wait, which has to happen before the server can
 * end.
 */
#include "dev-backend/DevBackend.h"

#include "dev-backend/LoopbackServer.h"
#include "dev-backend/Service.h"
#include "platform/time/Clock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace dozu::dev {

namespace {

using Response = LoopbackServer::Response;
using Status = LoopbackServer::Status;

bool covers(const QString& wanted, const QString& path)
{
    return wanted.isEmpty() || wanted == path;
}

} // namespace

class DevBackend::Impl {
public:
    // One order for replies to go wrong; `kind` decides which of the later fields count. Most
    // orders are written by position, so the order of the fields matters.
    struct Mishap {
        enum class Kind { Replace, Stall, Drip, CutShort, Rewrite };

        QString path;
        // Counts down to 0, after which the order is passed over; it stays in the list until
        // `recover`.
        int times = 0;
        Kind kind = Kind::Replace;
        Response response;                                         ///< What replaces the true reply.
        std::function<QByteArray(const QByteArray&)> rewrite = {}; ///< What becomes of the true reply's body.
        qsizetype dripBytes = 1;                                   ///< How much drips at a time.
        CutPlace cutPlace = {};                                    ///< Where the true reply's body is cut.
    };

    explicit Impl(Options options)
        : m_options(options)
        , m_service(Clock::now(), options.puzzles)
    {
        // Starts the timer that `now` reads, so it must come before any request is answered.
        setTime(Clock::now());
    }

    int port() const { return m_options.port; }

    void start()
    {
        if (m_server)
            return;
        m_server.emplace(port(), [this](const QString& path, const QByteArray& body) { return respond(path, body); });
        // Keeps the port that was really bound, so that after an initial 0 a later `start` listens
        // where `url` already points.
        m_options.port = m_server->port();
    }

    void stop()
    {
        // A stalled reply would keep its server thread waiting and the server from ending.
        // `recover` also lets go of the mutex before the reset, as replies still under way may
        // need it.
        recover();
        m_server.reset();
    }

    std::vector<Request> requests(const QString& path)
    {
        const std::scoped_lock lock(m_mutex);
        std::vector<Request> found = m_requests;
        std::erase_if(found, [&](const Request& request) { return !covers(path, request.path); });
        return found;
    }

    void clearRequests()
    {
        const std::scoped_lock lock(m_mutex);
        m_requests.clear();
    }

    std::optional<QByteArray> soundReply(const Request& request)
    {
        const std::scoped_lock lock(m_mutex);
        // Goes straight to the service, so it uses up no order and records nothing.
        return m_service.read(request, now());
    }

    void setTime(double time)
    {
        const std::scoped_lock lock(m_mutex);
        // The clock runs on from the given time: 250 ms after it was set to 1000, `now` gives
        // 1250.
        m_timeSet = time;
        m_sinceTimeSet.start();
    }

    void order(Mishap mishap)
    {
        const std::scoped_lock lock(m_mutex);
        m_mishaps.push_back(std::move(mishap));
    }

    std::set<int> drippingReplies()
    {
        const std::scoped_lock lock(m_mutex);
        return m_dripping;
    }

    void recover()
    {
        const std::scoped_lock lock(m_mutex);
        m_mishaps.clear();
        // Waiting replies compare this count with the one they saw at their start. Unlike a flag
        // it needs no reset, so a stall ordered later waits for the next recovery.
        ++m_recoveries;
        m_recovered.notify_all();
    }

private:
    Response respond(const QString& path, const QByteArray& body)
    {
        const std::optional<Request> request = Request::open(path, body);
        // Such a request is neither recorded nor counted against an order.
        if (!request)
            return {Status::Forbidden};

        std::unique_lock lock(m_mutex);
        if (m_options.keepRequests)
            m_requests.push_back(*request);
        // This is a copy, because `recover` clears the list while a stalled reply still needs its
        // order.
        const std::optional<Mishap> mishap = takeMishap(path);
        using enum Mishap::Kind;
        // Returns before the service is asked, so a write that meets this order is not carried
        // out. With the other kinds the service does get the request, and only the reply suffers.
        if (mishap && mishap->kind == Replace)
            return mishap->response;
        // The wait releases the mutex, so other requests go on meanwhile. The service is asked
        // afterwards, at the time the clock shows then.
        if (mishap && mishap->kind == Stall)
            m_recovered.wait(lock, [this, before = m_recoveries] { return m_recoveries != before; });
        const auto answer = m_service.answer(*request, now());
        if (!answer)
            return {Status::NotFound};
        Response response{Status::Ok, *answer};
        if (mishap && mishap->kind == Rewrite)
            response.body = mishap->rewrite(response.body);
        if (mishap && mishap->kind == Drip)
            startDrip(response, mishap->dripBytes);
        if (mishap && mishap->kind == CutShort)
            response.cutAfter = mishap->cutPlace(response.body);
        return response;
    }

    /// Called with the mutex held.
    double now() const { return m_timeSet + static_cast<double>(m_sinceTimeSet.elapsed()); }

    /// Counts the mishap that the request meets off, if any.
    std::optional<Mishap> takeMishap(const QString& path)
    {
        // Earlier orders win while they last: after `fail("readComment", 2)` and then `stall()`,
        // two comment requests fail and the third stalls.
        const auto mishap =
            std::ranges::find_if(m_mishaps, [&](const Mishap& m) { return m.times > 0 && covers(m.path, path); });
        if (mishap == m_mishaps.end())
            return std::nullopt;
        --mishap->times;
        return *mishap;
    }

    /// Called with the mutex held.
    void startDrip(Response& response, qsizetype pieceBytes)
    {
        const int number = m_dripsBegun++;
        m_dripping.insert(number);
        response.pieceBytes = pieceBytes;
        response.betweenPieces = [this, before = m_recoveries] { pauseDrip(before); };
        // The server calls this once the reply has ended, when `respond` no longer holds the
        // mutex, so it takes the lock itself.
        response.whenDone = [this, number] {
            const std::scoped_lock lock(m_mutex);
            m_dripping.erase(number);
        };
    }

    /// Ends early once the backend has recovered since the reply began.
    void pauseDrip(int recoveriesBefore)
    {
        std::unique_lock lock(m_mutex);
        // After a recovery the condition holds at once, so the remaining pieces go out without a
        // pause.
        m_recovered.wait_for(lock, dripPause, [&] { return m_recoveries != recoveriesBefore; });
    }

    Options m_options;
    // Guards the members below except `m_server`, which belongs to the thread that starts and
    // stops the backend.
    std::mutex m_mutex;
    Service m_service;
    double m_timeSet = 0;
    QElapsedTimer m_sinceTimeSet;
    std::vector<Request> m_requests;
    std::vector<Mishap> m_mishaps;
    int m_recoveries = 0;
    std::condition_variable m_recovered;
    int m_dripsBegun = 0;
    std::set<int> m_dripping;
    // Declared last and so destroyed first: its threads must end before the members that they use.
    // Empty while stopped.
    std::optional<LoopbackServer> m_server;
};

DevBackend::DevBackend()
    : DevBackend(Options{})
{
}

DevBackend::DevBackend(Options options)
    : m_impl(std::make_unique<Impl>(options))
{
    start();
}

DevBackend::~DevBackend()
{
    // Destroying the server alone would wait forever for a stalled reply; `stop` releases it
    // first.
    stop();
}

QUrl DevBackend::url() const
{
    return QString("http://%1:%2/").arg(LoopbackServer::address).arg(m_impl->port());
}

std::vector<Request> DevBackend::requests(const QString& path) const
{
    return m_impl->requests(path);
}

void DevBackend::clearRequests()
{
    m_impl->clearRequests();
}

std::optional<QByteArray> DevBackend::soundReply(const Request& request) const
{
    return m_impl->soundReply(request);
}

void DevBackend::setTime(double epochMilliseconds)
{
    m_impl->setTime(epochMilliseconds);
}

void DevBackend::fail(const QString& path, int times)
{
    m_impl->order({path, times, Impl::Mishap::Kind::Replace, Response{Status::Failed}});
}

void DevBackend::sendRubbish(const QString& path, int times)
{
    // The byte 0xFF does not occur in UTF-8. The space after `\xfe` ends the escape, which would
    // otherwise take in the "D" as a hex digit.
    answerWith(path, "<html>\xff\xfe Down for maintenance & back soon</html>", times);
}

void DevBackend::answerWith(const QString& path, const QByteArray& body, int times)
{
    m_impl->order({path, times, Impl::Mishap::Kind::Replace, Response{Status::Ok, body}});
}

void DevBackend::stall(const QString& path, int times)
{
    m_impl->order({path, times, Impl::Mishap::Kind::Stall});
}

void DevBackend::drip(const QString& path, int times)
{
    m_impl->order({path, times, Impl::Mishap::Kind::Drip});
}

void DevBackend::throttle(const QString& path, int bytesPerSecond, int times)
{
    constexpr std::chrono::milliseconds second{1000};
    // Gives the bytes for one pause of 100 ms: 5000 a second makes pieces of 500. The division
    // rounds down, so 25 makes 2, and at least one byte goes out, as an empty piece would make no
    // headway; the slowest rate is thus 10 bytes a second.
    const auto pieceBytes = std::max<qsizetype>(1, bytesPerSecond * dripPause / second);
    m_impl->order({path, times, Impl::Mishap::Kind::Drip, {}, {}, pieceBytes});
}

std::set<int> DevBackend::drippingReplies() const
{
    return m_impl->drippingReplies();
}

void DevBackend::flood(const QString& path, int times)
{
    m_impl->order({path, times, Impl::Mishap::Kind::Rewrite, {}, withTinyFields});
}

void DevBackend::cutShort(const QString& path, int times, CutPlace place)
{
    m_impl->order({.path = path, .times = times, .kind = Impl::Mishap::Kind::CutShort, .cutPlace = std::move(place)});
}

void DevBackend::floodWithConstructors(qsizetype bytes, int times)
{
    // The lambda runs later on a server thread, so it holds `bytes` by value.
    m_impl->order({"getVeruzizidProviders", times, Impl::Mishap::Kind::Rewrite, {}, [bytes](const QByteArray& reply) {
                       return withManyConstructors(reply, bytes);
                   }});
}

void DevBackend::floodWithComments(qsizetype bytes, int times)
{
    m_impl->order({"readComment", times, Impl::Mishap::Kind::Rewrite, {}, [bytes](const QByteArray& reply) {
                       return withManyComments(reply, bytes);
                   }});
}

void DevBackend::sendUnplayable(Unplayable kind, const QString& path, int times)
{
    m_impl->order({path, times, Impl::Mishap::Kind::Rewrite, {}, [kind](const QByteArray& reply) {
                       return withUnplayablePuzzles(reply, kind);
                   }});
}

void DevBackend::recover()
{
    m_impl->recover();
}

void DevBackend::stop()
{
    m_impl->stop();
}

void DevBackend::start()
{
    m_impl->start();
}

} // namespace dozu::dev
