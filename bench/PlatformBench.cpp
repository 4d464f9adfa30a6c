/*
 * Measures what the platform layer costs the thread that uses it: an idle frame clock, queued
 * database work, small stores, handed-over files, a busy worker and a bitmap being compacted. Most
 * cases set up their state, time only the calls in question and let the event loop settle around
 * them. Whether settling falls inside or outside the timed part decides what a figure means.
 */
#include "Figure.h"
#include "platform/device/HandedFiles.h"
#include "platform/device/KeyValueStore.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Worker.h"
#include "platform/gpu/RetainedBitmap.h"
#include "platform/sql/SqlConnection.h"
#include "platform/time/Frames.h"
#include "platform/time/Timer.h"
#include "support/device/TemporaryDevice.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <optional>

namespace dozu {
namespace {

MEASUREMENT(idleFrameClock)
{
    constexpr double duration = 2000;
    // The empty callback keeps the frame clock running. The subscription has to outlive the loop
    // below, or there would be no listener to tick for.
    const Subscription frames = Frames::onEvery([] {});
    QEventLoop loop;
    Timer end;
    end.start(duration, [&] { loop.quit(); });
    // Processor time, not elapsed time: 40 ms of work in the 2,000 ms gives 2 %.
    const double busy = bench::threadCpuMilliseconds([&] { loop.exec(); });
    bench::report({.name = "Idle frame clock", .value = 100 * busy / duration, .unit = "% of a core", .budget = 2});
}

MEASUREMENT(databaseInserts)
{
    const QTemporaryDir folder;
    SqlConnection connection;
    const Subscription opening =
        connection.open({folder.filePath("bench.db"), generateDatabaseKey("bench")}, [](auto) {});
    connection.execute({"CREATE TABLE t (v)"});
    // Finishes opening the database and creating the table, so that neither counts towards the
    // inserts.
    EventLoop::settle();
    const double time = bench::wallMilliseconds([&] {
        for (int row = 0; row < 2000; ++row)
            connection.execute({"INSERT INTO t VALUES (:v)", {{":v", QString(2000, 'x')}}});
        // Inside the timing on purpose: execute only queues a statement, and the figure has to
        // include carrying the inserts out.
        EventLoop::settle();
    });
    bench::report({.name = "2,000 encrypted inserts of 2 kB, queued in one turn", .value = time, .unit = "ms"});
}

MEASUREMENT(smallStoreChanges)
{
    constexpr int changes = 100;
    const TemporaryDevice device;
    const double time = bench::wallMilliseconds([] {
        for (int change = 1; change <= changes; ++change) {
            KeyValueStore("a").setValue("state", change);
            KeyValueStore("b").setValue("state", change);
        }
    });
    // Runs after the clock has stopped, so the figure holds only what the setValue calls cost
    // their caller. It comes before `device` is destroyed, so work still queued finds its device.
    EventLoop::settle();
    bench::report({.name = "100 changes to each of two small stores, on the UI thread",
                   .value = time,
                   .unit = "ms",
                   .budget = 10});
}

MEASUREMENT(manyHandedFiles)
{
    // A folder's worth of puzzles, opened with the app at once.
    constexpr int files = 3000;
    const TemporaryDevice device;
    QStringList addresses;
    for (int file = 0; file < files; ++file)
        addresses << QString("file:///home/someone/Puzzles/daily-%1.puz").arg(file);
    const double time = bench::wallMilliseconds([&] { HandedFiles().addAll(addresses, "launch"); });
    // Left out of the figure, which covers the addAll call alone.
    EventLoop::settle();
    bench::report({.name = "Recording 3,000 files handed over at once, on the UI thread",
                   .value = time,
                   .unit = "ms",
                   .budget = 100});
}

MEASUREMENT(workerHandOver)
{
    constexpr int rounds = 5;
    // Freed on the worker once the job has run, as a decoded reply of some megabytes is.
    constexpr int entries = 200'000;
    constexpr int entryBytes = 100;
    Worker worker;
    std::vector<double> handOvers;
    for (int round = 0; round < rounds; ++round) {
        auto reply = std::make_shared<std::vector<QByteArray>>(entries);
        for (QByteArray& entry : *reply)
            entry = QByteArray(entryBytes, 'x');
        // Watches the reply without keeping it alive, so that the check at the end of the round
        // can tell whether the entries were freed.
        const std::weak_ptr<std::vector<QByteArray>> freed = reply;
        std::atomic<bool> hasRun = false;
        Subscriptions jobs;
        // The job must hold the only reference. With a copy left in this function, the worker
        // would free nothing when it drops the job, and the figure would miss the case it is
        // about.
        jobs += worker.run<int>(
            [reply = std::move(reply), &hasRun] {
                // Set while the job still owns the reply, so the waiting loop ends just before the
                // 20 MB of entries are freed.
                hasRun = true;
                return 0;
            },
            [](int) {});
        // Freeing the entries takes milliseconds, in which the next job is handed over.
        while (!hasRun) {
        }
        // Elapsed time is needed here: a wait for a lock that the worker holds would use no
        // processor time and go unseen.
        handOvers.push_back(bench::wallMilliseconds([&] { jobs += worker.run<int>([] { return 0; }, [](int) {}); }));
        EventLoop::settle();
        if (!freed.expired())
            throw std::runtime_error("The worker did not free the reply");
    }
    bench::report({.name = "Handing a worker its next job while it frees the last, slowest",
                   .value = bench::percentile(handOvers, 100),
                   .unit = "ms",
                   .budget = 1});
}

MEASUREMENT(keptBitmapLetGo)
{
    constexpr int rounds = 5;
    constexpr int side = 1024;
    // Noise, which takes long to deflate.
    QImage bitmap(side, side, QImage::Format_ARGB32_Premultiplied);
    // A fixed seed, so that each run deflates the same noise.
    QRandomGenerator random(7);
    for (int row = 0; row < side; ++row)
        random.fillRange(reinterpret_cast<quint32*>(bitmap.scanLine(row)), side);
    std::vector<double> lettingGo;
    for (int round = 0; round < rounds; ++round) {
        std::optional<RetainedBitmap> kept(bitmap);
        // Starts the deflating that the reset below interrupts. Nothing may wait between the two,
        // or the work could be done by the time the bitmap is let go.
        kept->compact();
        lettingGo.push_back(bench::wallMilliseconds([&] { kept.reset(); }));
    }
    bench::report({.name = "Letting go of a kept 4 MB bitmap while it is deflated, slowest",
                   .value = bench::percentile(lettingGo, 100),
                   .unit = "ms",
                   .budget = 1});
}

} // namespace
} // namespace dozu
