#include "platform/device/Files.h"
#include "platform/device/HandedFiles.h"
#include "platform/events/EventLoop.h"
#include "platform/host/DeviceWindow.h"
#include "platform/host/LaunchOptions.h"
#include "platform/host/SingleInstance.h"
#include "support/device/CapturedLog.h"
#include "support/device/DeviceDriver.h"
#include "support/device/TemporaryDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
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

/// The running one may end before it records the files of a later launch, after it has recorded them but before its
/// answer, or after its answer; the launch hands them over again, once the running one is gone, or takes over. Either
/// way each file is recorded once.
TEST(SingleInstanceTest, AFileHandedOverAtAnEndingIsRecordedOnce)
{
    enum class Ending { BeforeTheRecord, BeforeTheAnswer, AfterTheAnswer };
    const QStringList files{"file:///a.puz", "file:///b.jpz"};
    for (const Ending endsBefore : {Ending::BeforeTheRecord, Ending::BeforeTheAnswer, Ending::AfterTheAnswer}) {
        SCOPED_TRACE(static_cast<int>(endsBefore));
        TemporaryDevice device;
        std::optional<SingleInstance> running(device.dataFolder());
        ASSERT_TRUE(running->claimOrHandOver({}));
        const auto stage = std::make_shared<Stage>(phoneScreen);
        bool isHandedOver = false;
        Subscription ending;
        const auto listening = running->launchedAgain.listen([&](const QStringList& given, const QString& launch) {
            if (endsBefore != Ending::BeforeTheRecord)
                stage->invoke(given, launch);
            if (endsBefore == Ending::AfterTheAnswer) {
                isHandedOver = true;
                return;
            }
            // The ending comes in the next turn, before the answer: it writes what is on its way, and ends the
            // writer that would answer.
            ending = EventLoop::post([&] {
                KeyValueStore::finishWriting();
                isHandedOver = true;
            });
        });
        auto later = std::async(std::launch::async, [&] {
            SingleInstance launch(device.dataFolder());
            const bool isRunning = launch.claimOrHandOver(files);
            return std::pair(isRunning, launch.launchId());
        });
        const auto isAnswered = [&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        ASSERT_TRUE(EventLoop::runUntil([&] { return isHandedOver; }));
        if (endsBefore == Ending::AfterTheAnswer)
            EXPECT_TRUE(EventLoop::runUntil(isAnswered));
        else
            EXPECT_FALSE(EventLoop::runUntil(isAnswered, std::chrono::milliseconds(200))) << "The ending answered";
        running.reset();
        const auto [isRunning, launchId] = later.get();
        EXPECT_EQ(isRunning, endsBefore != Ending::AfterTheAnswer);

        // The later launch is the app now, and hands itself its files as the first launch does.
        device.restart();
        if (isRunning)
            Stage(phoneScreen).invoke(files, launchId);
        EXPECT_EQ(recordedAddresses().join(' ').toStdString(), files.join(' ').toStdString());
    }
}

/// The running one holds the files all the same, so the launch may end, but the log tells that an end of the app before
/// their import would lose them.
TEST(SingleInstanceTest, ALaterLaunchIsAnsweredAlsoWhenTheDiskRefusesTheRecordOfItsFiles)
{
    const CapturedLog log;
    const TemporaryDevice device;
    // No permission keeps root out, as whom the tests may run: a file where the stores' folder would be refuses them.
    ASSERT_TRUE(writeFileAtomically(device.dataFolder() + "/stores", ""));
    SingleInstance running(device.dataFolder());
    ASSERT_TRUE(running.claimOrHandOver({}));
    const auto stage = std::make_shared<Stage>(phoneScreen);
    const auto listening = running.launchedAgain.listen(
        [&](const QStringList& given, const QString& launch) { stage->invoke(given, launch); });
    QStringList taken;
    const Subscription taking = stage->onInvoke([&](const HandedFiles::File& file) { taken << file.address; });

    auto later = std::async(std::launch::async,
                            [&] { return SingleInstance(device.dataFolder()).claimOrHandOver({"file:///a.puz"}); });
    EventLoop::runUntil([&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_FALSE(later.get());
    EXPECT_EQ(taken, QStringList{"file:///a.puz"});
    EXPECT_EQ(log.count("the disk refused a change of the stores"), 1) << log.lines().join('\n').toStdString();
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
