#include "platform/device/Files.h"
#include "platform/device/HandedFiles.h"
#include "platform/events/EventLoop.h"
#include "platform/host/DeviceWindow.h"
#include "platform/host/LaunchOptions.h"
#include "platform/host/LaunchedFiles.h"
#include "platform/host/SingleInstance.h"
#include "platform/host/TerminationSignals.h"
#include "support/device/CapturedLog.h"
#include "support/device/DeviceDriver.h"
#include "support/device/RefusingStores.h"
#include "support/device/TemporaryDevice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QThread>
#include <QtEvents>

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace dozu {
namespace {

LaunchOptions parse(const QStringList& arguments)
{
    return LaunchOptions::parse(QStringList{"app"} + arguments);
}

TEST(LaunchOptionsTest, ReadsDevicesFoldersAndFiles)
{
    EXPECT_EQ(parse({}).screen.pixels, QSize(1080, 1920));
    EXPECT_EQ(parse({"--device", "tablet"}).screen.dpi, 264);
    EXPECT_EQ(parse({"--version"}).action, LaunchOptions::Action::ShowVersion);

    const auto options = parse({"--device=1280x720@293.5", "--data-dir", "data", "--backend", "https://host/api",
                                "/tmp/ä 100%41#?.puz", "file:///tmp/a%20b.jpz", "--", "-c.ipuz"});
    EXPECT_EQ(options.screen.pixels, QSize(720, 1280));
    EXPECT_EQ(options.screen.dpi, 293.5);
    EXPECT_EQ(options.dataFolder, QDir::current().filePath("data"));
    EXPECT_EQ(options.backend, QUrl("https://host/api/"));
    EXPECT_EQ(options.fileAddresses.at(0), "file:///tmp/%C3%A4%20100%2541%23%3F.puz");
    EXPECT_EQ(options.fileAddresses.at(1), "file:///tmp/a%20b.jpz");
    EXPECT_EQ(QUrl(options.fileAddresses.at(2)).toLocalFile(), QDir::current().filePath("-c.ipuz"));
}

TEST(LaunchOptionsTest, RefusesWhatMakesNoSense)
{
    for (const char* argument : {"--colour", "--device", "--device=watch", "--device=1080x1920@0", "--device=0x9@160",
                                 "--device=800x99999999999@160", "--data-dir=", "--backend=ftp://host", "--backend=x"})
        EXPECT_THROW(parse({argument}), std::invalid_argument) << argument;
}

TEST(SingleInstanceTest, ALaterLaunchHandsItsFilesToTheRunningOne)
{
    const QTemporaryDir parent;
    // Its answer waits for the record of the files, which lies with the device.
    const TemporaryDevice device;
    for (const QString& folder : {parent.filePath("short"), parent.filePath(QString(150, 'x'))}) {
        const QStringList files{"file:///a%20b.puz", "file:///c.jpz"};
        std::optional<SingleInstance> running(folder);
        ASSERT_TRUE(running->claimOrHandOver({}));
        std::optional<QStringList> received;
        const auto listening =
            running->launchedAgain.listen([&](const QStringList& given, const QString&) { received = given; });

        auto later = std::async(std::launch::async, [&] { return SingleInstance(folder).claimOrHandOver(files); });
        // The answer comes in a later turn, once what the running one recorded of the files is on the disk.
        EventLoop::runUntil([&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_FALSE(later.get());
        EXPECT_EQ(received, files);

        running.reset();
        EXPECT_TRUE(SingleInstance(folder).claimOrHandOver({}));
    }
    EXPECT_THROW(SingleInstance("/dev/null/data"), std::runtime_error);
}

QStringList recordedAddresses()
{
    QStringList addresses;
    for (const HandedFiles::File& file : HandedFiles().all())
        addresses << file.address;
    return addresses;
}

/// A later launch of the app, on a thread of its own as in a process of its own, which hands its files over to the
/// running one or takes over.
class LaterLaunch {
public:
    enum class Outcome { HandedOver, TookOver, Failed };
    friend std::ostream& operator<<(std::ostream& stream, Outcome outcome)
    {
        return stream << std::array{"handed over", "took over", "failed"}.at(static_cast<std::size_t>(outcome));
    }
    /// Whether SIGTERM, SIGINT and SIGHUP end its claim, as they do in the program.
    enum class Signals { Uncaught, Caught };

    LaterLaunch(const QString& dataFolder, const QStringList& fileAddresses,
                std::chrono::milliseconds patience = SingleInstance::defaultPatience,
                Signals signals = Signals::Uncaught)
        : m_launch(QThread::create([=, this, released = m_released.get_future()] {
            std::optional<TerminationSignals> termination;
            if (signals == Signals::Caught)
                termination.emplace([] {});
            m_started.set_value();
            m_instance.emplace(dataFolder, patience);
            Outcome outcome = Outcome::Failed;
            try {
                outcome = m_instance->claimOrHandOver(fileAddresses, termination ? &*termination : nullptr)
                              ? Outcome::TookOver
                              : Outcome::HandedOver;
            } catch (const std::runtime_error& error) {
                m_failure = error.what();
            }
            // The test plays the app that it is now, on its own thread, and needs no answers from it.
            m_instance->stopAnswering();
            if (termination) {
                termination.reset();
                for (const int number : {SIGTERM, SIGINT, SIGHUP})
                    std::signal(number, SIG_DFL);
            }
            m_outcome.set_value(outcome);
            released.wait();
            m_instance.reset();
        }))
        , m_ended(m_outcome.get_future())
    {
        m_launch->start();
        m_started.get_future().wait();
    }
    ~LaterLaunch()
    {
        m_released.set_value();
        m_launch->wait();
    }
    LaterLaunch(const LaterLaunch&) = delete;
    LaterLaunch& operator=(const LaterLaunch&) = delete;

    bool hasEnded() const { return waitUntilEnded(std::chrono::milliseconds(0)); }
    /// Without turning the event loop, as the running app does when it is stopped.
    bool waitUntilEnded(std::chrono::milliseconds limit) const
    {
        return m_ended.wait_for(limit) == std::future_status::ready;
    }
    Outcome outcome() const { return m_ended.get(); }
    /// What it said once it failed.
    const std::string& failure() const
    {
        m_ended.wait();
        return m_failure;
    }
    /// Once it has taken over.
    const SingleInstance& instance() const { return *m_instance; }

private:
    std::optional<SingleInstance> m_instance;
    std::string m_failure;
    /// Once its signals are caught, where they are to be, and before its claim begins.
    std::promise<void> m_started;
    std::promise<Outcome> m_outcome;
    std::promise<void> m_released;
    std::unique_ptr<QThread> m_launch;
    std::shared_future<Outcome> m_ended;
};

/// The running app may end before it records the files of a later launch, after it has recorded them but before its
/// answer, after its answer, or once its disk has refused their record for longer than the launch's patience, and its
/// disk may take their record or refuse it. It may also say nothing at all, as a stopped process does. The launch is
/// answered only once the record is on the disk, and waits as long as the running one tells it that it works on the
/// record; it takes over once the running one is gone, however long it waited, and takes its files as a first launch
/// does. It fails once the running one has said nothing for its patience, and at once at a signal. At the next start
/// each file is recorded once, or no more than once where the launch said that it failed.
TEST(SingleInstanceTest, AHandedFileIsRecordedOnceWhereverTheRunningAppEndsAndWhateverItsDiskRefuses)
{
    enum class Running {
        EndsBeforeTheRecord,
        EndsBeforeTheAnswer,
        AnswersThenEnds,
        EndsOnceTheLaunchOutwaitedItsPatience,
        SaysNothing,
        SaysNothingTillTheLaunchIsSignalled,
    };
    using enum Running;
    using enum LaterLaunch::Outcome;
    // Short where the launch is to outwait it, or to give up, so that the row takes little time, and far above the few
    // milliseconds that the running app takes here between two words, and between its last word and its ending.
    constexpr std::chrono::milliseconds shortPatience{1000};
    // Far above what the launch takes to end at a signal.
    constexpr std::chrono::seconds longPatience{60};
    // Far above what a launch takes to end once its patience is over or a signal came, on a loaded machine too.
    constexpr std::chrono::seconds slack{10};
    struct Row {
        Running running;
        const char* name;
        bool isRefused;
        LaterLaunch::Outcome outcome;
        std::chrono::milliseconds patience = SingleInstance::defaultPatience;
        const char* failure = "";
    };
    const Row rows[]{
        {EndsBeforeTheRecord, "ends before the record", false, TookOver},
        {EndsBeforeTheRecord, "ends before the record", true, TookOver},
        {EndsBeforeTheAnswer, "ends before the answer", false, TookOver},
        {EndsBeforeTheAnswer, "ends before the answer", true, TookOver},
        {AnswersThenEnds, "answers, then ends", false, HandedOver},
        {AnswersThenEnds, "answers once the launch outwaited its patience, then ends", true, HandedOver, shortPatience},
        {EndsOnceTheLaunchOutwaitedItsPatience, "ends once the launch outwaited its patience", true, TookOver,
         shortPatience},
        {SaysNothing, "says nothing", false, Failed, shortPatience,
         "does not answer. The files named at this launch may not be kept."},
        {SaysNothingTillTheLaunchIsSignalled, "says nothing, and the launch is sent SIGTERM", false, Failed,
         longPatience, "Stopped by a signal. The files named at this launch may not be kept."},
    };
    const QStringList files{"file:///a.puz", "file:///b.jpz"};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "The app " << row.name << ", and its disk "
                                        << (row.isRefused ? "refuses" : "takes") << " the record");
        const QTemporaryDir data;
        const RefusingStores disk(data.path());
        std::optional<LaterLaunch> launch;
        {
            DeviceDriver running({.dataFolder = data.path()});
            SingleInstance instance(data.path());
            ASSERT_TRUE(instance.claimOrHandOver({}));
            DeviceWindow window(running.stage(), running.surface());
            const Subscription laterLaunches = openFilesOfLaterLaunches(instance, window);
            if (row.isRefused)
                ASSERT_TRUE(disk.refuse());
            // An ending stops answering first, then writes what is on its way; an abrupt one answers nothing more.
            const auto end = [&] {
                instance.stopAnswering();
                KeyValueStore::finishWriting();
            };
            bool hasEnded = false;
            Subscription ended;
            // Begun once the app hears the launch, whose patience began before: the launch has waited at least as long.
            QElapsedTimer sinceHeard;
            const Subscription arriving = instance.launchedAgain.listen(
                [&](const QStringList&, const QString&) {
                    sinceHeard.start();
                    // In the turn after the hand-over's, before any write reports.
                    if (row.running == EndsBeforeTheAnswer)
                        ended = EventLoop::post([&] { end(), hasEnded = true; });
                },
                1);
            if (row.running == EndsBeforeTheRecord)
                end();
            const auto signals = row.running == SaysNothingTillTheLaunchIsSignalled ? LaterLaunch::Signals::Caught
                                                                                    : LaterLaunch::Signals::Uncaught;
            QElapsedTimer sinceLaunched;
            sinceLaunched.start();
            launch.emplace(data.path(), files, row.patience, signals);
            const auto isAnswered = [&] { return launch->hasEnded(); };
            // The running app hears what comes, tries the refused record again each second and says so each time.
            const auto refuseUntil = [&](const std::function<bool()>& done) {
                for (const QDeadlineTimer limit(std::chrono::minutes(1)); !done(); running.advance(1000)) {
                    if (limit.hasExpired())
                        return false;
                    QCoreApplication::processEvents();
                }
                return true;
            };
            const auto refuseForLongerThanThePatience = [&] {
                refuseUntil([&] {
                    return (sinceHeard.isValid() && sinceHeard.elapsed() >= (row.patience * 3 / 2).count()) ||
                           isAnswered();
                });
                EXPECT_FALSE(isAnswered()) << "Answered, or given up, while the disk refuses the record";
            };
            switch (row.running) {
            case EndsBeforeTheRecord:
                break;
            case EndsBeforeTheAnswer:
                ASSERT_TRUE(EventLoop::runUntil([&] { return hasEnded; }));
                break;
            case AnswersThenEnds:
                if (row.isRefused) {
                    refuseForLongerThanThePatience();
                    const LaterLaunch withoutFiles(data.path(), {});
                    EXPECT_TRUE(refuseUntil([&] { return withoutFiles.hasEnded(); }));
                    EXPECT_EQ(withoutFiles.outcome(), HandedOver) << "A launch without files waited for a record";
                    ASSERT_TRUE(disk.allow());
                    running.advance(1000);
                }
                EXPECT_TRUE(EventLoop::runUntil(isAnswered));
                break;
            case EndsOnceTheLaunchOutwaitedItsPatience:
                refuseForLongerThanThePatience();
                break;
            case SaysNothing:
                EXPECT_TRUE(launch->waitUntilEnded(row.patience + slack)) << "The launch waits on";
                EXPECT_GE(sinceLaunched.elapsed(), row.patience.count()) << "The launch gave up before its patience";
                break;
            case SaysNothingTillTheLaunchIsSignalled:
                // By then it waits for a word, where nothing else would end it for a minute.
                EXPECT_FALSE(launch->waitUntilEnded(std::chrono::milliseconds(200))) << "Ended before the signal";
                kill(getpid(), SIGTERM);
                EXPECT_TRUE(launch->waitUntilEnded(slack)) << "The launch waits on";
                break;
            }
            if (row.running == EndsBeforeTheRecord || row.running == EndsBeforeTheAnswer)
                EXPECT_FALSE(EventLoop::runUntil(isAnswered, std::chrono::milliseconds(100))) << "The ending answered";
            // A silent app that speaks again, as a stopped one that goes on, takes whatever the launch left it.
            if (row.running == SaysNothing || row.running == SaysNothingTillTheLaunchIsSignalled)
                running.settle();
            end();
            ASSERT_TRUE(disk.allow());
        }
        const LaterLaunch::Outcome outcome = launch->outcome();
        EXPECT_EQ(outcome, row.outcome) << launch->failure();
        EXPECT_THAT(launch->failure(), testing::EndsWith(row.failure));
        if (outcome == TookOver) {
            // The launch is the app now.
            DeviceDriver app({.dataFolder = data.path()});
            takeFilesOfThisLaunch(app.stage(), launch->instance(), files);
        }
        launch.reset();
        const DeviceDriver nextStart({.dataFolder = data.path()});
        const std::string recorded = recordedAddresses().join(' ').toStdString();
        if (outcome == Failed)
            EXPECT_THAT(recorded, testing::AnyOf("", files.join(' ').toStdString()));
        else
            EXPECT_EQ(recorded, files.join(' ').toStdString());
    }
}

class DeviceWindowTest : public testing::Test {
protected:
    void send(QEvent&& event)
    {
        QCoreApplication::sendEvent(&window, &event);
        device.settle();
    }

    DeviceDriver device;
    DeviceWindow window{device.stage(), device.surface()};
    Subscriptions subscriptions;
};

TEST_F(DeviceWindowTest, OnlyRegainingTheFocusActivates)
{
    std::string events;
    subscriptions += device.stage().activated.listen([&] { events += "+"; });
    subscriptions += device.stage().deactivated.listen([&] { events += "-"; });

    for (const auto type : {QEvent::FocusIn, QEvent::FocusOut, QEvent::FocusOut, QEvent::FocusIn})
        send(QFocusEvent(type));

    EXPECT_EQ(events, "-+");
}

TEST_F(DeviceWindowTest, TurnsWithTheDeviceAndMapsTheMouseOntoTheStage)
{
    const QSize upright = window.size();
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier));
    EXPECT_EQ(device.stage().orientation(), Orientation::RotatedRight);
    EXPECT_EQ(window.size(), upright.transposed());

    std::vector<QPointF> touched;
    subscriptions += device.stage().onTouch([&](const Touch& touch) { touched.push_back(touch.location); });
    window.resize(960, 740);
    for (const QPointF point : {QPointF(100, 50), QPointF(100, 150)})
        send(QMouseEvent(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {}));
    EXPECT_THAT(touched, testing::ElementsAre(QPointF(200, 100)));
}

TEST_F(DeviceWindowTest, AnInstantClickLastsAsLongAsAQuickFinger)
{
    using enum Touch::Phase;
    std::vector<Touch::Phase> phases;
    subscriptions += device.stage().onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    const QPointF point(100, 150);
    for (int click = 0; click < 2; ++click) {
        send(QMouseEvent(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {}));
        send(QMouseEvent(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, {}));
    }
    device.advance(30);
    EXPECT_THAT(phases, testing::ElementsAre(Began, Ended, Began));
    device.advance(20);
    EXPECT_THAT(phases, testing::ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(DeviceWindowTest, EachDroppedFileIsAnInvokeEvent)
{
    QStringList invoked;
    subscriptions += device.stage().onInvoke([&](const HandedFiles::File& file) { invoked << file.address; });
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile("/a b.puz"), QUrl("https://host/b.puz"), QUrl::fromLocalFile("/c.puz")});

    send(QDropEvent({}, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {}));

    EXPECT_THAT(invoked, testing::ElementsAre("file:///a%20b.puz", "file:///c.puz"));
}

} // namespace
} // namespace dozu
