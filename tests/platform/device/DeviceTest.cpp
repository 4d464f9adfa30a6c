/*
 * Checks what a device keeps and offers: its id, its language, the files it resolves, its
 * key-value stores and its social links. Most tests make a TemporaryDevice, which
 * Device::current() and the stores then work on, and restart it to prove that data came back from
 * the disk. A store's change is visible to reads at once but is written later by a worker, so the
 * tests settle the event loop before they look at files or count answers. Refused writes are tried
 * again by the clock, by the next change or at the shutdown, and the tests take these ways one at
 * a time.
 */
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/device/DesktopSocial.h"
#include "platform/device/Files.h"
#include "platform/device/KeyValueStore.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Clock.h"
#include "support/device/CapturedLog.h"
#include "support/device/IoCount.h"
#include "support/device/RefusingStores.h"
#include "support/device/TemporaryDevice.h"
#include "support/device/TurnTimer.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace dozu {
namespace {

/// A change that the disk refused is written again a second later, when no other change comes first.
constexpr double retryMilliseconds = 1000;

TEST(Device, KeepsItsIdWithTheData)
{
    // The comma keeps the temporary device alive until its id has been read. It is gone before the
    // next one is made.
    const QString otherId = (TemporaryDevice(), Device::current().id());
    TemporaryDevice device;
    const QString id = Device::current().id();
    device.restart();
    EXPECT_EQ(Device::current().id(), id);
    EXPECT_NE(id, otherId);
    // The path leads through device-id in the data folder, where no folder can be made, so the
    // constructor has to throw.
    EXPECT_THROW(Device({.dataFolder = device.dataFolder() + "/device-id/below"}), std::runtime_error);
}

TEST(Device, ResolvesOnlyFileAddresses)
{
    const TemporaryDevice device;
    // The name is picked to show wrong decoding: %41 would become A if decoded twice, and a bare #
    // would cut the path off as a fragment.
    const QString path = "/a b/100%41 ü#.puz";
    const auto resolved = Device::current().resolveContent(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    EXPECT_EQ(QUrl(resolved.value_or("")).toLocalFile(), path);
    EXPECT_FALSE(Device::current().resolveContent("content://other.app/7"));
}

TEST(Device, HasTheInfoExtensionOnlyWithALanguage)
{
    EXPECT_FALSE(MyAD::extContext());
    // As above, the comma lets the language be read while the temporary device still exists.
    EXPECT_EQ((TemporaryDevice(std::nullopt), MyAD::languageCode()), "none");
    EXPECT_EQ((TemporaryDevice("de_AT"), MyAD::languageCode()), "de_AT");
}

TEST(KeyValueStore, KeepsAnyNameApartAndSurvivesDamage)
{
    TemporaryDevice device;
    // The names differ by case alone, climb out of the folder, are empty, or take 1000 bytes in
    // UTF-8, which is more than common file systems allow a file name. None could serve as a file
    // name unchanged and stay apart everywhere.
    const QStringList names{"a", "A", "../../escape", "", QString(500, u'ü')};
    for (const QString& name : names)
        KeyValueStore(name).setValue("state", name);
    // After the restart the values have to come from the disk.
    device.restart();
    for (const QString& name : names)
        EXPECT_EQ(KeyValueStore(name).value("state"), QJsonValue(name));

    KeyValueStore store("a");
    store.clear();
    EXPECT_TRUE(store.value("state").isUndefined());

    // Writes still under way could otherwise land on top of the damage done below.
    ASSERT_TRUE(EventLoop::settle());
    qsizetype fileCount = 0;
    for (QDirIterator files(device.dataFolder() + "/stores", QDir::Files); files.hasNext(); ++fileCount)
        writeFileAtomically(files.next(), "{\"sta");
    // The cleared store "a" leaves no file behind.
    EXPECT_EQ(fileCount, names.size() - 1);
    // A file that cannot be parsed reads as an empty store, and the store takes new values as
    // before.
    EXPECT_TRUE(KeyValueStore("A").value("state").isUndefined());
    KeyValueStore("A").setValue("state", 1);
    EXPECT_EQ(KeyValueStore("A").value("state"), QJsonValue(1));
}

/// Each change is seen at once and lands on the disk in order. A worker writes them, so that the UI thread waits for
/// none of them.
TEST(KeyValueStore, ChangesWithoutWaitingForTheDisk)
{
    constexpr int changes = 100;
    // A file system in memory alone, as the temporary folder may be, counts nothing stored; the build folder's does.
    const bool isTemporaryCounted = IoCount::countsStoringIn(QDir::tempPath());
    TemporaryDevice device("en", isTemporaryCounted ? QString() : QDir::currentPath());
    ASSERT_TRUE(IoCount::countsStoringIn(device.dataFolder())) << "No folder at hand counts what is stored in it";
    // The process's count includes the worker's writes and the thread's count does not. Comparing
    // both shows who wrote.
    const qint64 storedBefore = IoCount::ofProcess().stored;
    const qint64 storedByTheUiThreadBefore = IoCount::ofThisThread().stored;
    for (int change = 1; change <= changes; ++change) {
        KeyValueStore("a").setValue("state", change);
        KeyValueStore("b").setValue("state", change);
        ASSERT_EQ(KeyValueStore("a").value("state"), QJsonValue(change));
    }
    KeyValueStore("b").clear();
    // Read before settling, so that it covers just the calls that made the changes.
    EXPECT_EQ(IoCount::ofThisThread().stored - storedByTheUiThreadBefore, 0) << "the UI thread wrote to the disk";

    ASSERT_TRUE(EventLoop::settle());
    const QByteArray last = R"({"state":100})";
    // A lower bound of one final record, 13 bytes, since the worker may leave out states that a
    // later change has overtaken.
    EXPECT_GE(IoCount::ofProcess().stored - storedBefore, last.size()) << "the worker wrote nothing";
    QStringList contents;
    for (QDirIterator files(device.dataFolder() + "/stores", QDir::Files); files.hasNext();)
        contents << QString::fromUtf8(readFile(files.next()));
    // Store "b" was cleared last, so the one file left is that of "a" with its last value.
    EXPECT_EQ(contents, QStringList{last});
}

/// A change that the disk refuses is never taken as written: reads see it, and it is written again with the next
/// change, a second later, and at the shutdown, until the disk takes it.
TEST(KeyValueStore, KeepsAChangeThatTheDiskRefusedUntilItIsWritten)
{
    CapturedLog log;
    ManualClock clock(0);
    TemporaryDevice device;
    const RefusingStores disk(device.dataFolder());
    const auto refusals = [&] { return log.count("Cannot write the store"); };

    KeyValueStore("a").setValue("state", 1);
    ASSERT_TRUE(EventLoop::settle());
    ASSERT_TRUE(disk.refuse());
    // Starts the count of refusals from nothing.
    log.take();
    int written = 0;
    std::vector<bool> tried;
    Subscriptions subscriptions;
    KeyValueStore("a").setValue("state", 2);
    // Both waiters are set after the change to "a" and before the one to "b". The first waits for
    // success, the second for the next outcome of any kind.
    subscriptions += KeyValueStore::afterWriting([&] { ++written; });
    subscriptions += KeyValueStore::afterTryingToWrite([&](bool isWritten) { tried.push_back(isWritten); });
    KeyValueStore("b").setValue("state", 1);
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(written, 0) << "A refused change was taken as written";
    EXPECT_EQ(tried, std::vector{false});
    EXPECT_EQ(KeyValueStore("a").value("state"), QJsonValue(2));
    // One refusal is logged for "a" and one for "b".
    EXPECT_EQ(refusals(), 2);
    KeyValueStore("b").setValue("state", 2);
    KeyValueStore("d").setValue("state", 1);
    KeyValueStore("d").clear();
    ASSERT_TRUE(EventLoop::settle());
    // Three more changes raise the count by one, for "d", which had not been refused before. "a"
    // and "b" are tried again without a further message.
    EXPECT_EQ(refusals(), 3) << "A store that the disk keeps refusing is told of at each change";
    EXPECT_TRUE(KeyValueStore("d").value("state").isUndefined());

    ASSERT_TRUE(disk.allow());
    // A change to a store without trouble is enough to bring the refused ones to the disk as well.
    KeyValueStore("c").setValue("state", 1);
    subscriptions += KeyValueStore::afterTryingToWrite([&](bool isWritten) { tried.push_back(isWritten); });
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(written, 1);
    // The waiter that heard false is not called again; true comes from the one added after the
    // disk gave way.
    EXPECT_EQ(tried, (std::vector{false, true}));
    device.restart();
    // "b" comes back as 2, a value that was set while the disk was refusing.
    for (const auto& [name, state] : {std::pair("a", 2), std::pair("b", 2), std::pair("c", 1)})
        EXPECT_EQ(KeyValueStore(name).value("state"), QJsonValue(state)) << name;
    EXPECT_TRUE(KeyValueStore("d").value("state").isUndefined());

    ASSERT_TRUE(disk.refuse());
    KeyValueStore("c").setValue("state", 2);
    subscriptions += KeyValueStore::afterWriting([&] { ++written; });
    ASSERT_TRUE(EventLoop::settle());
    // The first try fails at 0 ms and this one at 1000 ms. The wait then starts anew, so nothing
    // happens at 1500 ms and the change is written at 2000 ms.
    clock.advance(retryMilliseconds);
    ASSERT_TRUE(EventLoop::settle());
    ASSERT_TRUE(disk.allow());
    EXPECT_EQ(written, 1) << "Written while the disk refuses it";
    clock.advance(retryMilliseconds / 2);
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(written, 1) << "Tried again too soon";
    clock.advance(retryMilliseconds / 2);
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(written, 2) << "Not written again a second after the disk refused it";

    ASSERT_TRUE(disk.refuse());
    KeyValueStore("c").setValue("state", 3);
    ASSERT_TRUE(EventLoop::settle());
    ASSERT_TRUE(disk.allow());
    // The clock has not moved since the refusal, so the write cannot be the timed one.
    device.restart();
    EXPECT_EQ(KeyValueStore("c").value("state"), QJsonValue(3)) << "The shutdown did not write it";
}

/// A store's waiter speaks of that store's changes alone: another store that the disk refuses neither holds its answer
/// back nor makes it a refusal. Until they are written, it hears of each try of them that the disk refused.
TEST(KeyValueStore, AStoresWaiterAnswersForItsOwnChanges)
{
    TemporaryDevice device;
    const QByteArray refusedName = "refused";
    // A folder where the store's file would be refuses the writes of that store alone.
    const QString refusedFile = device.dataFolder() + "/stores/" +
                                QCryptographicHash::hash(refusedName, QCryptographicHash::Sha256).toHex() + ".json";
    // A folder that is not empty can be neither replaced nor removed like a file.
    ASSERT_TRUE(QDir().mkpath(refusedFile + "/within"));
    const KeyValueStore refused(refusedName);
    const KeyValueStore taken("taken");
    QStringList answers;
    Subscriptions subscriptions;
    const auto awaitBoth = [&](const KeyValueStore& store, const QString& name) {
        subscriptions += store.afterWritingItsChanges([&answers, name] { answers << name + " written"; },
                                                      [&answers, name] { answers << name + " refused a try"; });
        subscriptions += store.afterTryingToWriteItsChanges([&answers, name](bool isWritten) {
            answers << name + (isWritten ? " tried: written" : " tried: refused");
        });
    };

    // These are other objects than the two above, but stores of the same name share their changes.
    KeyValueStore("refused").setValue("state", 1);
    KeyValueStore("taken").setValue("state", 1);
    awaitBoth(refused, "refused");
    awaitBoth(taken, "taken");
    ASSERT_TRUE(EventLoop::settle());
    // The order of answers between stores is not part of the rule, so it is taken out of the
    // comparison.
    answers.sort();
    EXPECT_EQ(answers, QStringList({"refused refused a try", "refused tried: refused", "taken tried: written",
                                    "taken written"}));

    answers.clear();
    KeyValueStore("taken").setValue("state", 2);
    ASSERT_TRUE(EventLoop::settle());
    // The waiters for "taken" had their answers in the first round, and so had the one for a
    // single try of "refused". What remains is the waiter that goes on until the write succeeds.
    EXPECT_EQ(answers, QStringList{"refused refused a try"}) << "The next change of another tried it again";

    answers.clear();
    ASSERT_TRUE(QDir(refusedFile).removeRecursively());
    KeyValueStore("taken").setValue("state", 3);
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(answers, QStringList{"refused written"}) << "A store's change written with the next change of another";
}

TEST(Social, OpensOnlyWebPages)
{
    ScriptedSocial social;
    // A bare host gets https, even with a port, where the host could be mistaken for a scheme.
    // Other schemes, paths and the empty address open nothing, so three of the seven remain.
    for (const char* address : {"example.org/a", "example.org:8080", "HTTP://example.org", "file:///etc/passwd",
                                "javascript:alert(1)", "", "/bin/sh"})
        social.openWebPage(address);
    // The slashes and the question mark are encoded, so the name stays one segment of the path and
    // cannot lead to another page.
    social.openFacebookPage("a/../b?c");
    social.openTwitterProfile("ada");
    EXPECT_EQ(social.openedPages.join(' ').toStdString(),
              "https://example.org/a https://example.org:8080 http://example.org "
              "https://www.facebook.com/a%2F..%2Fb%3Fc https://twitter.com/ada");
}

TEST(Social, DesktopLoginFailsInALaterTurn)
{
    DesktopSocial social;
    int failures = 0;
    const Subscription failed = social.loginFailed.listen([&] { ++failures; });
    social.loginFacebook("public_profile");
    // The failure must not reach the listener while the caller is still inside the login call.
    EXPECT_EQ(failures, 0);
    EventLoop::settle();
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace dozu
