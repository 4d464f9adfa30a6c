#include "Figure.h"
#include "platform/device/KeyValueStore.h"
#include "platform/events/EventLoop.h"
#include "platform/sql/SqlConnection.h"
#include "platform/time/Frames.h"
#include "platform/time/Timer.h"
#include "support/device/TemporaryDevice.h"

#include <QEventLoop>
#include <QTemporaryDir>

namespace dozu {
namespace {

MEASUREMENT(idleFrameClock)
{
    constexpr double duration = 2000;
    const Subscription frames = Frames::onEvery([] {});
    QEventLoop loop;
    Timer end;
    end.start(duration, [&] { loop.quit(); });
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
    EventLoop::settle();
    const double time = bench::wallMilliseconds([&] {
        for (int row = 0; row < 2000; ++row)
            connection.execute({"INSERT INTO t VALUES (:v)", {{":v", QString(2000, 'x')}}});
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
    EventLoop::settle();
    bench::report({.name = "100 changes to each of two small stores, on the UI thread",
                   .value = time,
                   .unit = "ms",
                   .budget = 10});
}

} // namespace
} // namespace dozu
