#pragma once

#include "dev-backend/Request.h"
#include "dev-backend/SpoiltReplies.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace dozu::dev {

/// A stand-in for the backend server, on loopback and on threads of its own. Its puzzles (see data/) are dated over
/// the weeks before the moment of its construction, by the app's clock.
class DevBackend {
public:
    struct Options {
        int port = 0;             ///< 0 picks a free one.
        int puzzles = 0;          ///< Repeats the puzzles under new ids until there are this many.
        bool keepRequests = true; ///< Whether `requests` remembers anything.
    };

    /// As a path it stands for every endpoint.
    static constexpr const char* anyPath = "";
    static constexpr int always = std::numeric_limits<int>::max();
    static constexpr std::chrono::milliseconds dripPause{100};

    /// Both listen at once, and throw `std::runtime_error` when the port cannot be had.
    DevBackend();
    explicit DevBackend(Options options);
    ~DevBackend();

    /// The base URL, ending in "/".
    QUrl url() const;

    /// The requests that came with the right access code, oldest first; also those that were made to go wrong.
    std::vector<Request> requests(const QString& path = anyPath) const;
    void clearRequests();
    /// The reply that a request that reads would get now if nothing went wrong, without remembering the request.
    /// None for a write, which stays undone, and for an unknown endpoint.
    std::optional<QByteArray> soundReply(const Request& request) const;

    /// Sets the server's clock, which decides whether a prize draw has ended.
    void setTime(double epochMilliseconds);

    /// The next `times` requests get status 500, a body that is no form, or the given body. Earlier orders go first.
    void fail(const QString& path = anyPath, int times = always);
    void sendRubbish(const QString& path = anyPath, int times = always);
    void answerWith(const QString& path, const QByteArray& body, int times = always);

    /// Holds the replies back until `recover`. `EventLoop::settle` waits for them too: use `runUntil` meanwhile.
    void stall(const QString& path = anyPath, int times = always);
    /// Sends the replies a byte at a time, a byte every `dripPause` of real time, and the rest at once on `recover`.
    /// As with `stall`, use `runUntil` meanwhile.
    void drip(const QString& path = anyPath, int times = always);
    /// Sends the replies steadily at `bytesPerSecond` of real time, a piece every `dripPause`, and the rest at once
    /// on `recover`. As with `stall`, use `runUntil` meanwhile.
    void throttle(const QString& path, int bytesPerSecond, int times = always);
    /// The replies that drip or are throttled at present, numbered in the order in which they began from 0.
    std::set<int> drippingReplies() const;
    /// Where a reply is cut: how many of the true reply's bytes go out.
    using CutPlace = std::function<qsizetype(const QByteArray& reply)>;
    /// Sends the true replies without a length and closes the connection part-way: where `place` says, and by
    /// default a batch of puzzles in the XML of its middle puzzle, and any other reply at the end of the field that
    /// reaches half way, such as a catalogue after half of its ids.
    void cutShort(const QString& path = anyPath, int times = always, CutPlace place = cutPoint);
    /// Sends the true replies with a few megabytes of tiny fields after them.
    void flood(const QString& path = anyPath, int times = always);
    /// Sends the true lists of constructors, or of comments, with small but valid entries after their own until they
    /// are `bytes` long.
    void floodWithConstructors(qsizetype bytes, int times = always);
    void floodWithComments(qsizetype bytes, int times = always);
    /// Sends the true replies with the XML of every puzzle in them made unplayable.
    void sendUnplayable(Unplayable kind, const QString& path = anyPath, int times = always);

    /// Withdraws all of the orders above and lets stalled replies go.
    void recover();

    /// Recovers, then refuses connections until `start`, which listens on the same port with all that was remembered.
    void stop();
    void start();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu::dev
