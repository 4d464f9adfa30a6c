#include "platform/device/Files.h"
#include "platform/device/HandedFiles.h"
#include "platform/events/EventLoop.h"
#include "platform/host/DeviceWindow.h"
#include "platform/host/LaunchOptions.h"
#include "platform/host/LaunchedFiles.h"
#include "platform/host/SingleInstance.h"
#include "support/device/CapturedLog.h"
#include "support/device/DeviceDriver.h"
#include "support/device/RefusingStores.h"
#include "support/device/TemporaryDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QThread>
#include <QtEvents>

#include <gmock/gmock.h>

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

    LaterLaunch(const QString& dataFolder, const QStringList& fileAddresses)
        : m_launch(QThread::create([this, dataFolder, fileAddresses, released = m_released.get_future()] {
            m_instance.emplace(dataFolder);
            Outcome outcome = Outcome::Failed;
            try {
                outcome = m_instance->claimOrHandOver(fileAddresses) ? Outcome::TookOver : Outcome::HandedOver;
            } catch (const std::runtime_error&) {
            }
            // The test plays the app that it is now, on its own thread, and needs no answers from it.
            m_instance->stopAnswering();
            m_outcome.set_value(outcome);
            released.wait();
            m_instance.reset();
        }))
        , m_ended(m_outcome.get_future())
    {
        m_launch->start();
    }
    ~LaterLaunch()
    {
        m_released.set_value();
        m_launch->wait();
    }
    LaterLaunch(const LaterLaunch&) = delete;
    LaterLaunch& operator=(const LaterLaunch&) = delete;

    bool hasEnded() const { return m_ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    Outcome outcome() const { return m_ended.get(); }
    /// Once it has taken over.
    const SingleInstance& instance() const { return *m_instance; }

private:
    std::optional<SingleInstance> m_instance;
    std::promise<Outcome> m_outcome;
    std::promise<void> m_released;
    std::unique_ptr<QThread> m_launch;
    std::shared_future<Outcome> m_ended;
};

/// The running app may end before it records the files of a later launch, after it has recorded them but before its
/// answer, or after its answer, and its disk may take their record or refuse it. The launch is answered only once the
/// record is on the disk; otherwise it takes over once the running one is gone, and takes its files as a first launch
/// does. Either way, at the next start each file is recorded once.
TEST(SingleInstanceTest, AHandedFileIsRecordedOnceWhereverTheRunningAppEndsAndWhateverItsDiskRefuses)
{
    enum class Ending { BeforeTheRecord, BeforeTheAnswer, AfterTheAnswer };
    using enum LaterLaunch::Outcome;
    const QStringList files{"file:///a.puz", "file:///b.jpz"};
    const std::pair<Ending, const char*> endings[]{{Ending::BeforeTheRecord, "before the record"},
                                                   {Ending::BeforeTheAnswer, "before the answer"},
                                                   {Ending::AfterTheAnswer, "after the answer"}};
    for (const auto& [ending, endingName] : endings) {
        for (const bool isRefused : {false, true}) {
            SCOPED_TRACE(testing::Message() << "The app ends " << endingName << ", and its disk "
                                            << (isRefused ? "refuses" : "takes") << " the record");
            const QTemporaryDir data;
            const RefusingStores disk(data.path());
            std::optional<LaterLaunch> launch;
            {
                DeviceDriver running({.dataFolder = data.path()});
                SingleInstance instance(data.path());
                ASSERT_TRUE(instance.claimOrHandOver({}));
                DeviceWindow window(running.stage(), running.surface());
                const Subscription laterLaunches = openFilesOfLaterLaunches(instance, window);
                if (isRefused)
                    ASSERT_TRUE(disk.refuse());
                // An ending stops answering first, then writes what is on its way; an abrupt one answers nothing more.
                const auto end = [&] {
                    instance.stopAnswering();
                    KeyValueStore::finishWriting();
                };
                bool hasEnded = false;
                Subscription ended;
                const Subscription arriving = instance.launchedAgain.listen(
                    [&](const QStringList&, const QString&) {
                        // In the turn after the hand-over's, before any write reports.
                        if (ending == Ending::BeforeTheAnswer)
                            ended = EventLoop::post([&] { end(), hasEnded = true; });
                    },
                    1);
                if (ending == Ending::BeforeTheRecord)
                    end();
                launch.emplace(data.path(), files);
                const auto isAnswered = [&] { return launch->hasEnded(); };
                if (ending == Ending::BeforeTheAnswer) {
                    ASSERT_TRUE(EventLoop::runUntil([&] { return hasEnded; }));
                } else if (ending == Ending::AfterTheAnswer && isRefused) {
                    // Longer than the launch waits for a running app that does not take its files at all.
                    constexpr std::chrono::seconds refusal{16};
                    EXPECT_FALSE(EventLoop::runUntil(isAnswered, refusal))
                        << "Answered, or given up, while the disk refuses the record";
                    const LaterLaunch withoutFiles(data.path(), {});
                    EXPECT_TRUE(EventLoop::runUntil([&] { return withoutFiles.hasEnded(); }));
                    EXPECT_EQ(withoutFiles.outcome(), HandedOver) << "A launch without files waited for a record";
                    // The running app writes the refused record again a second later.
                    ASSERT_TRUE(disk.allow());
                    running.advance(1000);
                }
                if (ending == Ending::AfterTheAnswer)
                    EXPECT_TRUE(EventLoop::runUntil(isAnswered));
                else
                    EXPECT_FALSE(EventLoop::runUntil(isAnswered, std::chrono::milliseconds(100)))
                        << "The ending answered";
                end();
                ASSERT_TRUE(disk.allow());
            }
            const LaterLaunch::Outcome outcome = launch->outcome();
            EXPECT_EQ(outcome, ending == Ending::AfterTheAnswer ? HandedOver : TookOver);
            if (outcome == TookOver) {
                // The launch is the app now.
                DeviceDriver app({.dataFolder = data.path()});
                takeFilesOfThisLaunch(app.stage(), launch->instance(), files);
            }
            launch.reset();
            const DeviceDriver nextStart({.dataFolder = data.path()});
            if (outcome != Failed)
                EXPECT_EQ(recordedAddresses().join(' ').toStdString(), files.join(' ').toStdString());
        }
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
