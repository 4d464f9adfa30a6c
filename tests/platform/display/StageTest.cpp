/*
 * Checks how the stage follows the device's turns, hands files to the app and carries a GPU layer.
 * The tests drive it through a DeviceDriver and settle that wherever an effect arrives in a later
 * turn. Files handed over stay in a record that HandedFiles objects share, so each new listener
 * hears them again until they are forgotten. The order of events is part of what is checked: a
 * turn is announced, the size changes, and then the turn is reported as done.
 */
#include "platform/gpu/GpuLayer.h"
#include "support/device/DeviceDriver.h"
#include "support/device/IoCount.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <set>

namespace dozu {
namespace {

using testing::ElementsAre;

TEST(Stage, ATurnIsAnnouncedBeforeTheSizeChanges)
{
    DeviceDriver device;
    Stage& stage = device.stage();
    std::vector<std::pair<std::string, int>> widths;
    Subscriptions subscriptions;
    subscriptions += stage.orientationChanging.listen([&](Orientation announced) {
        EXPECT_EQ(announced, Orientation::RotatedLeft);
        widths.emplace_back("changing", stage.size().width());
    });
    subscriptions += stage.resized.listen([&] { widths.emplace_back("resized", stage.size().width()); });
    subscriptions += stage.orientationChanged.listen([&] { widths.emplace_back("changed", stage.size().width()); });

    EXPECT_EQ(device.screenshot().size(), QSize(1080, 1920));
    device.turn(Orientation::RotatedLeft);
    // Turning to the orientation already taken must announce nothing, or the list would hold six
    // entries.
    device.turn(Orientation::RotatedLeft);
    EXPECT_THAT(widths,
                ElementsAre(std::pair("changing", 1080), std::pair("resized", 1920), std::pair("changed", 1920)));
    EXPECT_EQ(device.screenshot().size(), QSize(1920, 1080));
}

TEST(Stage, FollowsTheDeviceAsFarAsTheLockAllows)
{
    using enum Orientation;
    struct Step {
        AspectRatio lock;
        Orientation held;
        Orientation expected;
    };
    // The steps build on one another. Landscape first gives RotatedRight, but after a turn to
    // RotatedLeft it gives that side, even when Default came in between. A held orientation that
    // the lock forbids leaves an allowed one in place, as UpsideDown shows.
    const Step steps[] = {
        {AspectRatio::Landscape, Default, RotatedRight}, {AspectRatio::Landscape, RotatedLeft, RotatedLeft},
        {AspectRatio::Landscape, Default, RotatedLeft},  {AspectRatio::Any, Default, Default},
        {AspectRatio::Landscape, Default, RotatedLeft},  {AspectRatio::Portrait, RotatedRight, Default},
        {AspectRatio::Portrait, UpsideDown, UpsideDown}, {AspectRatio::Portrait, RotatedRight, UpsideDown},
        {AspectRatio::Any, RotatedRight, RotatedRight},
    };
    DeviceDriver device;
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        device.turn(step.held);
        const Orientation before = device.stage().orientation();
        device.stage().setAspectRatio(step.lock);
        // A new lock takes effect when the device settles, not inside the call.
        EXPECT_EQ(device.stage().orientation(), before);
        device.settle();
        EXPECT_EQ(device.stage().orientation(), step.expected);
    }
}

TEST(Stage, HandsEachFileToTheAppInOrderAndAgainAtEachStartUntilItIsForgotten)
{
    DeviceDriver device;
    // Nobody listens yet, so these files have to wait for the first listener.
    device.stage().invoke({"a", "b"});
    device.settle();

    QStringList heard;
    std::vector<HandedFiles::File> files;
    auto listening = device.stage().onInvoke([&](const HandedFiles::File& file) {
        heard << file.address;
        files.push_back(file);
    });
    device.stage().invoke({"c"});
    // "a" and "b" are still waiting as well, so "c" must queue behind them. Once they are
    // delivered, "d" is heard without settling.
    EXPECT_TRUE(heard.isEmpty());
    device.settle();
    device.stage().invoke({"d"});
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "d"));
    // A set drops equal ids, so its size shows whether the four differ.
    std::set<double> ids;
    for (const HandedFiles::File& file : files)
        ids.insert(file.id);
    EXPECT_EQ(ids.size(), 4U) << "Files handed over in one millisecond share an id";

    // The next start of the app.
    listening = {};
    // A separate HandedFiles object does the forgetting, and the stage's next listener no longer
    // hears "b".
    HandedFiles().forget(files.at(1).id);
    listening = device.stage().onInvoke([&](const HandedFiles::File& file) { heard << file.address; });
    device.settle();
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "d", "a", "c", "d"));

    // A launch that hands its files over again, as one does that had no answer, hands each once.
    heard.clear();
    device.stage().invoke({"e", "f"}, "launch");
    // Repeats are recognised by launch and address together: here "g" alone is new. The same "e"
    // counts again under another launch, and again with no launch named.
    device.stage().invoke({"e", "f", "g"}, "launch");
    device.stage().invoke({"e"}, "other launch");
    device.stage().invoke({"e"});
    EXPECT_THAT(heard, ElementsAre("e", "f", "g", "e", "e"));
}

/// Many files handed over at once, as a file manager opens a folder's worth of them, are recorded in one write: one
/// write each would store the growing record again for every file, and stand the app still while it took them in.
TEST(Stage, RecordsManyFilesHandedOverAtOnceInOneWrite)
{
    constexpr int count = 1000;
    // A file system in memory alone, as the temporary folder may be, counts nothing stored; the build folder's does.
    const QTemporaryDir data((IoCount::countsStoringIn(QDir::tempPath()) ? QDir::tempPath() : QDir::currentPath()) +
                             "/XXXXXX");
    ASSERT_TRUE(IoCount::countsStoringIn(data.path())) << "No folder at hand counts what is stored in it";
    DeviceDriver device({.dataFolder = data.path()});
    QStringList addresses;
    for (int file = 0; file < count; ++file)
        addresses << QString("file:///puzzles/daily-%1.puz").arg(file);
    // Whatever the start stores is written before the count begins.
    device.settle();
    const qint64 storedBefore = IoCount::ofProcess().stored;

    device.stage().invoke(addresses, "launch");
    device.settle();
    const qint64 stored = IoCount::ofProcess().stored - storedBefore;
    QStringList recorded;
    for (const HandedFiles::File& file : HandedFiles().all())
        recorded << file.address;
    EXPECT_EQ(recorded, addresses);
    qint64 record = 0;
    for (QDirIterator files(data.path() + "/stores", QDir::Files); files.hasNext();)
        record += QFileInfo(files.next()).size();
    EXPECT_GT(stored, 0) << "Nothing was written";
    // Writing the growing record once for each of 1000 files would store about 500 times its final
    // size, since it is half full on average. Ten times leaves room for what the file system adds.
    EXPECT_LT(stored, 10 * record) << "The record was written again for each file";
}

TEST(GpuLayer, MakesItsRootOnceAndReportsEveryContext)
{
    DeviceDriver device;
    // Something is on the stage already, so that finding the layer first proves it was put beneath
    // the rest.
    device.stage().add<Sprite>();
    const auto layer = GpuLayer::create(device.stage(), [] { return std::make_shared<Sprite>(); });
    std::vector<SpritePtr> roots;
    const auto listening = layer->contextCreated.listen([&] { roots.push_back(layer->root()); });
    EXPECT_EQ(device.stage().children().front(), layer);
    // The root is not made with the layer; it has to wait for a graphics context.
    EXPECT_EQ(layer->root(), nullptr);

    device.settle();
    device.loseContext();
    ASSERT_EQ(layer->numChildren(), 1);
    // The first context and the one after the loss are both reported, and both times the root is
    // the same object, so the factory's sprite survives the loss.
    EXPECT_THAT(roots, ElementsAre(layer->children().front(), layer->children().front()));
}

} // namespace
} // namespace dozu
