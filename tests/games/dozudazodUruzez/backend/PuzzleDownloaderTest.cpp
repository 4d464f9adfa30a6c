#include "games/dozudazodUruzez/backend/DownloadQueue.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/import/PuzzleImporter.h"
#include "games/dozudazodUruzez/model/TextLimits.h"
#include "support/device/CapturedLog.h"
#include "support/stores/BackendDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <iostream>
#include <numeric>

namespace dozu {
namespace {

const QStringList finished{"puzzlesUpdated", "resort in place", "resort providers"};
/// For the largest replies, which a loaded machine takes long to move and decode.
constexpr std::chrono::minutes patience{2};
const QStringList stopped{"puzzlesUpdated", "resort"};

QByteArray catalogueOf(const std::vector<int>& ids)
{
    QString body = QString("language=EN&puzzlesFoundNo=%1").arg(ids.size());
    for (int index = 0; const int id : ids)
        body += QString("&p%1uzzle=%2").arg(index++).arg(id);
    return body.toUtf8();
}

const QString onePlayableSquare =
    R"(<dozudazodUruzez width="1" height="1"><across><word x="0" y="0" no="1" info="" length="1">A</word></across>)"
    "</dozudazodUruzez>";

struct BatchEntry {
    int id = 0;
    QString xml = onePlayableSquare;
    int width = 1;
    int height = 1;
    double publishDate = 5;
    /// Further keys of the entry, such as "title", with their values.
    std::vector<std::pair<QString, QString>> texts;
};

/// The keys of a whole entry that the tests leave as they are.
const QString restOfEntry =
    "&puzzle%1solution=true&puzzle%1title=&puzzle%1type=normal&puzzle%1authorname=&puzzle%1difficulty=0"
    "&puzzle%1thumbnail=&puzzle%1avgRatingSum=0&puzzle%1noComments=0&puzzle%1noRatings=0&puzzle%1downloadDate=1"
    "&puzzle%1stars1=0&puzzle%1stars2=0&puzzle%1stars3=0&puzzle%1stars4=0&puzzle%1stars5=0&puzzle%1prizeDrawId=0"
    "&provider%1denotation=Ann&provider%1providerSince=0&provider%1sumRatings=0&provider%1noRatings=0"
    "&provider%1puzzlesProvidedNo=0&provider%1numberOfSubscribers=0&provider%1noPuzzlesPlayedWeekly=0"
    "&provider%1noPuzzlesFinishedWeekly=0&provider%1noPuzzlesNewLastWeek=0&provider%1pictureId=0"
    "&provider%1popularity=0&provider%1lastPublication=0&provider%1languages=EN&provider%1numberOfPlayAllTime=0";

QByteArray batchOf(const std::vector<BatchEntry>& entries)
{
    QByteArray body = "language=EN";
    for (int index = 0; const BatchEntry& entry : entries) {
        body += QString("&puzzle%1id=%2&puzzle%1width=%3&puzzle%1height=%4&puzzle%1publishDate=%5&provider%1id=1")
                    .arg(index)
                    .arg(entry.id)
                    .arg(entry.width)
                    .arg(entry.height)
                    .arg(numberText(entry.publishDate))
                    .toUtf8();
        body += restOfEntry.arg(index).toUtf8();
        for (const auto& [key, text] : entry.texts)
            body += QString("&puzzle%1%2=").arg(index).arg(key).toUtf8() + QUrl::toPercentEncoding(text);
        body += QString("&puzzle%1xml=").arg(index++).toUtf8() + QUrl::toPercentEncoding(entry.xml);
    }
    return body;
}

QByteArray batchOf(int id, const QString& xml = onePlayableSquare)
{
    return batchOf({{.id = id, .xml = xml}});
}

/// Stands between the client and the development backend, and passes each reply on without its length, as a server
/// does that ends a reply by closing the connection. It can spoil a reply on the way.
class Relay {
public:
    using Spoil = std::function<QByteArray(const QByteArray& body)>;

    explicit Relay(const QUrl& backend)
        : m_backendPort(static_cast<quint16>(backend.port()))
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (m_server.hasPendingConnections())
                pass(m_server.nextPendingConnection());
        });
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

    /// For the next reply to `path`; those given after it spoil the replies after it.
    void spoil(const QString& path, Spoil spoil) { m_spoils[path].push_back(std::move(spoil)); }

private:
    struct Passage {
        QTcpSocket* app = nullptr;
        QTcpSocket backend;
        QByteArray request;
        QByteArray response;
    };

    static constexpr qsizetype headEndLength = 4;

    static qsizetype bodyStart(const QByteArray& message) { return message.indexOf("\r\n\r\n") + headEndLength; }

    static bool isWhole(const QByteArray& request)
    {
        const QByteArray head = request.left(bodyStart(request)).toLower();
        if (head.isEmpty())
            return false;
        const qsizetype lengthAt = head.indexOf("content-length:") + QByteArray("content-length:").size();
        const qsizetype length = head.mid(lengthAt, head.indexOf('\r', lengthAt) - lengthAt).trimmed().toLongLong();
        return request.size() >= head.size() + length;
    }

    void pass(QTcpSocket* app)
    {
        Passage& passage = m_passages.emplace_back();
        passage.app = app;
        QObject::connect(app, &QTcpSocket::readyRead, app, [this, &passage] {
            passage.request += passage.app->readAll();
            if (isWhole(passage.request) && passage.backend.state() == QAbstractSocket::UnconnectedState)
                askBackend(passage);
        });
    }

    void askBackend(Passage& passage)
    {
        const QByteArray form = passage.request.mid(bodyStart(passage.request));
        const QString path = QString(passage.request.split(' ').value(1)).mid(1);
        QObject::connect(&passage.backend, &QTcpSocket::readyRead, &passage.backend,
                         [&passage] { passage.response += passage.backend.readAll(); });
        QObject::connect(&passage.backend, &QTcpSocket::disconnected, &passage.backend, [this, &passage, path] {
            passage.response += passage.backend.readAll();
            QByteArray body = passage.response.mid(bodyStart(passage.response));
            if (std::deque<Spoil>& spoils = m_spoils[path]; !spoils.empty()) {
                body = spoils.front()(body);
                spoils.pop_front();
            }
            passage.app->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body);
            passage.app->disconnectFromHost();
        });
        passage.backend.connectToHost(QHostAddress::LocalHost, m_backendPort);
        passage.backend.write("POST /" + path.toUtf8() +
                              " HTTP/1.0\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                              "Content-Length: " +
                              QByteArray::number(form.size()) + "\r\n\r\n" + form);
    }

    quint16 m_backendPort;
    QTcpServer m_server;
    std::list<Passage> m_passages;
    std::map<QString, std::deque<Spoil>> m_spoils;
};

class PuzzleDownloaderTest : public testing::Test, public BackendDriver {
protected:
    PuzzleDownloaderTest()
        : BackendDriver({.puzzles = 50})
    {
    }

    std::size_t batchesSent() const { return server.requests(endpoint::puzzles).size(); }

    /// Starts again from the file, with a client that knows nothing of the last run, and refreshes English from the
    /// watermark as the list does. Gives the ids that the batches asked for.
    QStringList refreshAfterARestart()
    {
        server.recover();
        server.clearRequests();
        store.restart();
        BackendHandler nextStart(server.url(), screens);
        nextStart.setStores(store.stores());
        nextStart.getNewPuzzles("EN", store.puzzles().lastUpdate(), Clock::now());
        settle();
        QStringList asked;
        for (const dev::Request& batch : server.requests(endpoint::puzzles))
            asked += batch.list("puzzlesIds");
        return asked;
    }

    /// Refreshes English from the start through `handler`, as in a run that ends once the first batch is stored.
    /// Later batches fail until `server.recover`.
    void refreshCutOffAfterTheFirstBatch(BackendHandler& handler)
    {
        server.stall(endpoint::puzzles, 1);
        handler.getNewPuzzles("EN", 0, Clock::now());
        ASSERT_TRUE(EventLoop::runUntil([&] { return batchesSent() == 1; }));
        server.recover();
        server.fail(endpoint::puzzles);
        settle();
    }

    QStringList storedIds() { return store.column("SELECT puzzleId FROM puzzles ORDER BY puzzleId"); }

    struct UncutStart {
        QStringList storedIds;
        double watermark = 0;
    };

    /// Downloads the English puzzles once, notes what that stored, and leaves the file as before.
    UncutStart startUncutAndForget()
    {
        refresh();
        const UncutStart uncut{storedIds(), store.puzzles().lastUpdate()};
        forgetThePuzzles();
        return uncut;
    }

    void forgetThePuzzles()
    {
        store.query("DELETE FROM puzzles");
        store.puzzles().updateDownloadDate(0);
        store.restart();
    }
};

TEST_F(PuzzleDownloaderTest, DownloadsInBatchesOfTwentyFiveNewestFirstAndOnlyOnce)
{
    EXPECT_EQ(refresh(), finished);
    const auto batches = server.requests(endpoint::puzzles);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0].parameterText, "&pass=dev1&language=EN");
    EXPECT_EQ(batches[0].list("puzzlesIds").size(), 25);
    EXPECT_EQ(batches[0].list("puzzlesIds").first(), "105");
    EXPECT_EQ(batches[1].list("puzzlesIds").size(), 7);
    ASSERT_EQ(screens.progress.size(), 33);
    EXPECT_EQ(screens.progress.first(), "0/32");
    EXPECT_EQ(screens.progress.last(), "32/32");
    EXPECT_EQ(store.column("SELECT count(*) FROM puzzles"), QStringList("32"));
    EXPECT_EQ(store.puzzles().lastDownloadRecent(), StoreDriver::startTime);

    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
    EXPECT_EQ(batchesSent(), 2U);
    EXPECT_EQ(screens.progress.last(), "0/0");
}

TEST_F(PuzzleDownloaderTest, ALoneShortIdIsRequestedAndRefreshed)
{
    server.answerWith(endpoint::catalogue, catalogueOf({7}));
    server.answerWith(endpoint::puzzles, batchOf(7));
    EXPECT_EQ(refresh(), finished);
    EXPECT_NE(puzzle(7), nullptr);

    client.updatePuzzles("EN");
    client.updatePuzzles("DE");
    settle();
    ASSERT_EQ(server.requests(endpoint::puzzleStatistics).size(), 1U);
    EXPECT_EQ(server.requests(endpoint::puzzleStatistics)[0].fields["puzzlesIds"], "7");
}

TEST_F(PuzzleDownloaderTest, OverlappingCataloguesCountEachPuzzleOnce)
{
    server.answerWith(endpoint::catalogue, catalogueOf({101, 102}), 1);
    server.answerWith(endpoint::catalogue, catalogueOf({102, 103}), 1);
    server.stall(endpoint::puzzles);
    for (const std::size_t batches : {1U, 2U}) {
        client.getNewPuzzles("EN", 0, 1);
        ASSERT_TRUE(EventLoop::runUntil([&] { return batchesSent() == batches; }));
    }
    server.recover();
    EXPECT_THAT(settle(), testing::Contains("puzzlesUpdated"));
    EXPECT_EQ(screens.progress, QStringList({"0/2", "0/3", "1/3", "2/3", "3/3"}));
    EXPECT_EQ(store.puzzles().getAllLoadedPuzzles().size(), 3U);
}

TEST_F(PuzzleDownloaderTest, FailedBatchesAreRetriedFiveTimesAtFirstAndTwiceAfterASuccess)
{
    server.fail(endpoint::puzzles);
    EXPECT_EQ(refresh("IT"), stopped);
    EXPECT_EQ(batchesSent(), 6U);
    EXPECT_EQ(refresh("IT"), QStringList("loadedRecent") + stopped);
    EXPECT_EQ(batchesSent(), 7U);

    server.recover();
    EXPECT_EQ(refresh("DE"), finished);
    EXPECT_NE(puzzle(401, "IT"), nullptr) << "the ids of a failed download stay queued";

    server.clearRequests();
    server.fail(endpoint::puzzles);
    EXPECT_EQ(refresh("ES"), stopped);
    EXPECT_EQ(batchesSent(), 3U);
}

TEST_F(PuzzleDownloaderTest, AReplyWithNoneOfItsIdsSpendsTheRetries)
{
    server.answerWith(endpoint::catalogue, catalogueOf({999, 101}));
    EXPECT_EQ(refresh(), stopped);
    EXPECT_NE(puzzle(101), nullptr);
    EXPECT_EQ(batchesSent(), 4U);
}

TEST_F(PuzzleDownloaderTest, AnIllFormedPuzzleIsNotStoredAndDoesNotHoldUpTheDownload)
{
    server.answerWith(endpoint::catalogue, catalogueOf({101, 102}));
    server.answerWith(endpoint::puzzles, batchOf(102, "<open>"), 1);
    EXPECT_EQ(refresh(), finished);
    EXPECT_EQ(store.column("SELECT puzzleId FROM puzzles"), QStringList("101"));
    EXPECT_EQ(screens.progress.last(), "2/2");
}

TEST_F(PuzzleDownloaderTest, OnlyPuzzlesThatAGameCanBeBuiltFromAreStored)
{
    const QString grid = sample::puzzleXml({"AB", "C."});
    const QString nested = grid.left(grid.indexOf("<across>")) + QString("<b>").repeated(100000) +
                           grid.mid(grid.indexOf("<across>")).replace("</dozudazodUruzez>", "") +
                           QString("</b>").repeated(100000) + "</dozudazodUruzez>";
    QString bomb = R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)";
    for (int level = 1; level < 10; ++level)
        bomb += QString(R"(<!ENTITY lol%1 "%2">)").arg(level).arg(QString("&lol%1;").arg(level - 1).repeated(10));
    bomb.replace("&lol0;", "&lol;");
    bomb += "]><lolz>&lol9;</lolz>";
    const std::vector<BatchEntry> batch{
        {.id = 101, .xml = grid, .width = 2, .height = 2},
        {.id = 102, .xml = nested, .width = 2, .height = 2},
        {.id = 103, .xml = bomb, .width = 2, .height = 2},
        {.id = 104, .xml = QString(grid).replace("dozudazodUruzez", "crossword"), .width = 2, .height = 2},
        {.id = 105,
         .xml = R"(<dozudazodUruzez width="2" height="2"><down/></dozudazodUruzez>)",
         .width = 2,
         .height = 2},
        {.id = 106, .xml = grid, .width = 3, .height = 2},
        {.id = 107, .xml = grid, .width = 2, .height = 9, .publishDate = StoreDriver::startTime},
        {.id = 108, .xml = grid, .width = 2, .height = 2},
    };
    server.answerWith(endpoint::catalogue, catalogueOf({101, 102, 103, 104, 105, 106, 107, 108}), 1);
    server.answerWith(endpoint::puzzles, batchOf(batch), 1);
    EXPECT_EQ(refresh(), finished);
    EXPECT_EQ(storedIds(), QStringList({"101", "108"}));
    EXPECT_EQ(batchesSent(), 1U);
    EXPECT_EQ(screens.progress.last(), "8/8");

    EXPECT_EQ(store.puzzles().lastUpdate(), StoreDriver::startTime + 1) << "a refused puzzle is not asked for again";
    client.getNewPuzzles("EN", store.puzzles().lastUpdate(), Clock::now());
    EXPECT_EQ(settle(), QStringList("loadedRecent"));
    EXPECT_EQ(batchesSent(), 1U);
}

TEST_F(PuzzleDownloaderTest, APuzzleWithATextBeyondTheLimitIsNotStored)
{
    const auto withClue = [](const QString& clue) {
        return QString(onePlayableSquare).replace(R"(info="")", QString(R"(info="%1")").arg(clue));
    };
    std::vector<BatchEntry> batch;
    std::vector<int> ids;
    for (const QString key : {"title", "authorname", "info", "clue"}) {
        for (const qsizetype length : {TextLimits::longestText + 1, TextLimits::longestText}) {
            const QString text(length, u'x');
            BatchEntry entry{.id = 101 + static_cast<int>(batch.size())};
            if (key == "clue")
                entry.xml = withClue(text);
            else
                entry.texts = {{key, text}};
            ids.push_back(entry.id);
            batch.push_back(entry);
        }
    }
    server.answerWith(endpoint::catalogue, catalogueOf(ids), 1);
    server.answerWith(endpoint::puzzles, batchOf(batch), 1);
    EXPECT_EQ(refresh(), finished);
    EXPECT_EQ(storedIds(), QStringList({"102", "104", "106", "108"}));
    EXPECT_EQ(batchesSent(), 1U);
    EXPECT_EQ(puzzle(102)->title().size(), TextLimits::longestText);
}

TEST_F(PuzzleDownloaderTest, ADownloadCutOffIsFinishedByTheNextStartFromWhereItWasStored)
{
    // The 32 English puzzles come in a batch of 25 and one of 7; the newest come first.
    const UncutStart uncut = startUncutAndForget();
    ASSERT_EQ(uncut.storedIds.size(), 32);

    const auto expectAsAfterAnUncutStart = [&](const QStringList& missing) {
        EXPECT_EQ(store.puzzles().lastUpdate(), 0) << "the watermark stays before what is not stored";
        const QStringList asked = refreshAfterARestart();
        EXPECT_THAT(asked, testing::UnorderedElementsAreArray(missing)) << "nothing stored is fetched twice";
        EXPECT_EQ(storedIds(), uncut.storedIds);
        EXPECT_EQ(store.puzzles().lastUpdate(), uncut.watermark);
        forgetThePuzzles();
    };

    // The replies stop after the first batch, as when the app is ended in the background.
    BackendHandler cutOff(server.url(), screens);
    cutOff.setStores(store.stores());
    server.clearRequests();
    refreshCutOffAfterTheFirstBatch(cutOff);
    QStringList secondBatch = uncut.storedIds;
    for (const QString& id : server.requests(endpoint::puzzles).front().list("puzzlesIds"))
        secondBatch.removeOne(id);
    ASSERT_EQ(secondBatch.size(), 7);
    expectAsAfterAnUncutStart(secondBatch);

    // One row of the last batch does not reach the file, as on a full disk; its failure comes when nothing is
    // queued any more.
    const QString lostId = secondBatch.front();
    store.query(QString("CREATE TEMP TRIGGER fullDisk BEFORE INSERT ON puzzles WHEN NEW.puzzleId = %1 "
                        "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                    .arg(lostId));
    BackendHandler fullDisk(server.url(), screens);
    fullDisk.setStores(store.stores());
    fullDisk.getNewPuzzles("EN", 0, Clock::now());
    settle();
    store.query("DROP TRIGGER fullDisk");
    expectAsAfterAnUncutStart({lostId});
}

TEST_F(PuzzleDownloaderTest, AReplyCutOffWithoutALengthCostsNoPuzzle)
{
    const UncutStart uncut = startUncutAndForget();
    ASSERT_EQ(uncut.storedIds.size(), 32);

    Relay relay(server.url());
    BackendHandler weak(relay.url(), screens);
    weak.setStores(store.stores());
    Subscriptions heard;
    for (const QString& event : {BackendEvent::loadedRecent, BackendEvent::puzzlesUpdated})
        heard += weak.listen(event, [this, event] { screens.calls << event; });

    // The catalogue comes newest first and ends after 23 of its 32 ids.
    relay.spoil(endpoint::catalogue, [](const QByteArray& body) {
        QStringList ids;
        for (const auto& match : QRegularExpression("p\\d+uzzle=(\\d+)").globalMatch(body))
            ids.prepend(match.captured(1));
        QByteArray newestFirst = "language=EN&puzzlesFoundNo=" + QByteArray::number(ids.size());
        for (int index = 0; index < 23; ++index)
            newestFirst += QString("&p%1uzzle=%2").arg(index).arg(ids[index]).toUtf8();
        return newestFirst;
    });
    // The first batch ends inside the puzzle XML of its fifth entry.
    relay.spoil(endpoint::puzzles, [](const QByteArray& body) { return body.left(body.indexOf("puzzle4xml") + 100); });
    // Every reply through the relay comes without a length, so the one it cut is asked for again at once.
    weak.getNewPuzzles("EN", 0, Clock::now());
    const QStringList calls = settle();
    EXPECT_THAT(calls, testing::Contains("puzzlesUpdated"));
    EXPECT_THAT(calls, testing::Not(testing::Contains("dialog")));
    EXPECT_EQ(storedIds(), uncut.storedIds);
    EXPECT_EQ(store.puzzles().lastUpdate(), uncut.watermark);
}

/// Where a relay cuts a reply: at each key boundary, just before the "&" and just after it, and inside each value,
/// each of which may be the last that comes.
std::vector<qsizetype> cutPoints(const QByteArray& body)
{
    std::vector<qsizetype> points;
    for (qsizetype ampersand = body.indexOf('&'); ampersand >= 0; ampersand = body.indexOf('&', ampersand + 1)) {
        const qsizetype equals = body.lastIndexOf('=', ampersand);
        points.insert(points.end(), {(equals + 1 + ampersand) / 2, ampersand, ampersand + 1});
    }
    const qsizetype lastEquals = body.lastIndexOf('=');
    points.push_back((lastEquals + 1 + body.size()) / 2);
    return points;
}

/// The lines that only one of the two holds, each marked with the side it is on.
QString differences(const QStringList& left, const QStringList& right)
{
    QStringList lines;
    for (const QString& line : left)
        if (!right.contains(line))
            lines << "+ " + line;
    for (const QString& line : right)
        if (!left.contains(line))
            lines << "- " + line;
    return lines.join('\n');
}

/// A start through a relay, all of whose replies come without a length.
class ReplyWithoutALengthTest : public PuzzleDownloaderTest {
protected:
    /// What replies bring that the file keeps: the puzzles, their constructors and their prize draws.
    QStringList storedContent()
    {
        return store.column("SELECT puzzleId || ' ' || title || ' ' || authorname || ' ' || publishDate || ' ' || "
                            "prizedrawId || ' ' || noRatings FROM puzzles ORDER BY puzzleId") +
               store.column("SELECT providerId || ' ' || denotation || ' ' || languages || ' ' || slogan || ' ' || "
                            "noRatings FROM providers ORDER BY providerId") +
               store.column("SELECT prizedrawId || ' ' || info || ' ' || deadLine FROM prizedraws ORDER BY 1");
    }

    void forgetAll()
    {
        store.query("DELETE FROM providers");
        store.query("DELETE FROM prizedraws");
        forgetThePuzzles();
    }

    /// Asks for the constructors, the puzzles since the watermark and the statistics, as a start does.
    QStringList start(const QUrl& url)
    {
        BackendHandler client(url, screens);
        client.setStores(store.stores());
        client.getProviders();
        client.getNewPuzzles("EN", store.puzzles().lastUpdate(), Clock::now());
        QStringList calls = settle();
        client.updateProviders();
        client.updatePuzzles("EN");
        return calls + settle();
    }

    /// What a start stores from replies that come with a length.
    QStringList soundContent()
    {
        forgetAll();
        start(server.url());
        QStringList content = storedContent();
        forgetAll();
        return content;
    }

    Relay relay{server.url()};
};

TEST_F(ReplyWithoutALengthTest, ABackendThatNeverGivesALengthHasEverythingStoredWholeInOneStart)
{
    const QStringList sound = soundContent();
    ASSERT_GT(sound.filter(QRegularExpression("^\\d+ Fill the grid")).size(), 0) << "a prize draw among them";
    start(relay.url());
    EXPECT_EQ(storedContent(), sound);

    // Alone in its reply, each entry is the last: a catalogue of one id, a batch of one puzzle with its constructor,
    // and a constructor list of one.
    QStringList dates;
    for (const QString& puzzle : sound.filter(QRegularExpression("^\\d+ .* \\d{13} \\d+ \\d+$")))
        dates << puzzle.section(' ', -3, -3);
    const auto lone = std::ranges::find_if(dates, [&](const QString& date) { return dates.count(date) == 1; });
    ASSERT_NE(lone, dates.end());
    const auto storeAlone = [&](const QUrl& url) {
        forgetAll();
        BackendHandler client(url, screens);
        client.setStores(store.stores());
        client.getNewPuzzles("EN", lone->toDouble(), lone->toDouble());
        settle();
        const QStringList stored = storedContent();
        screens.shownProvider = store.column("SELECT providerId FROM providers").value(0).toDouble();
        store.query("DELETE FROM providers");
        store.restart();
        client.getProviders(true);
        settle();
        EXPECT_EQ(storedContent(), stored) << "the constructor, alone in its list";
        return stored;
    };
    const QStringList soundAlone = storeAlone(server.url());
    EXPECT_EQ(soundAlone.size(), 2);
    EXPECT_EQ(storeAlone(relay.url()), soundAlone);
}

TEST_F(ReplyWithoutALengthTest, ACutAnywhereStoresAfterASecondStartWhatAnUncutStartStores)
{
    const QStringList uncut = soundContent();
    // The suite cuts each reply at a few points. DOZU_EVERY_CUT, set to "all" or to the endpoints' paths, has the
    // replies of those cut at every one, some 4,000 points in all, which takes a quarter of an hour optimised.
    const QString everyCut = qEnvironmentVariable("DOZU_EVERY_CUT");
    constexpr int sampledCuts = 4;
    for (const char* path : {endpoint::catalogue, endpoint::puzzles, endpoint::providers, endpoint::providerStatistics,
                             endpoint::puzzleStatistics}) {
        const bool isFullSweep = everyCut == "all" || everyCut.split(',').contains(path);
        int cuts = 0;
        int failures = 0;
        for (std::size_t cut = 0, points = 1; cut < points; ++cut) {
            forgetAll();
            qsizetype cutAfter = 0;
            // Once at that point, or so that the doubt outlasts the replies asked for again: there, at the point next
            // to it, and there again.
            for (int reply = 0; reply < (cut % 2 == 0 ? 1 : 3); ++reply)
                relay.spoil(path, [&, reply](const QByteArray& body) {
                    const std::vector<qsizetype> all = cutPoints(body);
                    points = isFullSweep ? all.size() : sampledCuts;
                    const std::size_t at = isFullSweep ? cut : cut * (all.size() - 1) / (sampledCuts - 1);
                    cutAfter = all[at];
                    return body.left(reply == 1 ? all[at == 0 ? 1 : at - 1] : cutAfter);
                });
            start(relay.url());
            start(relay.url());
            const QStringList stored = storedContent();
            EXPECT_TRUE(stored == uncut) << path << " cut after " << cutAfter << " bytes stores "
                                         << differences(stored, uncut).toStdString();
            failures += stored == uncut ? 0 : 1;
            ++cuts;
        }
        if (isFullSweep)
            std::cout << path << ": " << cuts << " cut points, " << failures << " stored otherwise\n";
    }
}

TEST_F(ReplyWithoutALengthTest, ABatchCutInsideAPrizeDrawStoresNoBrokenDraw)
{
    const QStringList uncut = soundContent();
    // Each cut ends the batch inside the draw's deadline or its text, in an escape, and each reply to the batch
    // differently, so that the doubt outlasts the replies asked for again.
    for (const QString inside : {"deadLine=17", "info=Fill%25", "info=Fill%252"}) {
        forgetAll();
        int cuts = 0;
        for (int reply = 0; reply < 3; ++reply)
            relay.spoil(endpoint::puzzles, [&, reply](const QByteArray& body) {
                const QRegularExpression drawKey("&prizeDraw\\d+" +
                                                 QRegularExpression::escape(inside.section('=', 0, 0)));
                const qsizetype key = QString::fromUtf8(body).indexOf(drawKey);
                if (key < 0)
                    return body;
                ++cuts;
                const qsizetype end = body.indexOf(inside.toUtf8(), key) + inside.size();
                return body.left(end + reply % 2);
            });
        start(relay.url());
        ASSERT_EQ(cuts, 3) << inside.toStdString();
        for (const QString& draw : store.column("SELECT prizedrawId || ' ' || info || ' ' || deadLine FROM prizedraws"))
            EXPECT_TRUE(uncut.contains(draw)) << "a broken draw: " << draw.toStdString();
        start(relay.url());
        EXPECT_EQ(storedContent(), uncut) << inside.toStdString();
    }
}

/// With enough puzzles that a copy's id less its last digits names another puzzle, as 10101 does 101.
class ManyPuzzlesWithoutALengthTest : public testing::Test, public BackendDriver {
protected:
    ManyPuzzlesWithoutALengthTest()
        : BackendDriver({.puzzles = 150})
    {
    }

    QStringList storedIds() { return store.column("SELECT puzzleId FROM puzzles ORDER BY puzzleId"); }

    Relay relay{server.url()};
};

TEST_F(ManyPuzzlesWithoutALengthTest, ACatalogueCutInsideItsLastIdLosesNoPuzzle)
{
    refresh();
    const QStringList uncut = storedIds();
    ASSERT_TRUE(uncut.contains("10101") && uncut.contains("101"));
    const double watermark = store.puzzles().lastUpdate();
    store.query("DELETE FROM puzzles");
    store.puzzles().updateDownloadDate(0);
    store.restart();

    // The catalogue ends in 10101, cut to 101, then to 1010, then to 101 again: the doubt outlasts the replies asked
    // for again.
    for (const int digitsLeft : {3, 4, 3})
        relay.spoil(endpoint::catalogue, [digitsLeft](const QByteArray& body) {
            QByteArray catalogue = body.left(body.indexOf("&p0uzzle="));
            int index = 0;
            QStringList ids;
            for (const auto& match : QRegularExpression("p\\d+uzzle=(\\d+)").globalMatch(body))
                ids << match.captured(1);
            ids.removeOne("10101");
            ids << QString("10101").left(digitsLeft);
            for (const QString& id : ids)
                catalogue += QString("&p%1uzzle=%2").arg(index++).arg(id).toUtf8();
            return catalogue;
        });
    BackendHandler cut(relay.url(), screens);
    cut.setStores(store.stores());
    cut.getNewPuzzles("EN", 0, Clock::now());
    settle();
    EXPECT_FALSE(storedIds().contains("10101"));
    EXPECT_LT(store.puzzles().lastUpdate(), watermark) << "no watermark past a doubtful id";

    BackendHandler next(relay.url(), screens);
    next.setStores(store.stores());
    next.getNewPuzzles("EN", store.puzzles().lastUpdate(), Clock::now());
    settle();
    EXPECT_EQ(storedIds(), uncut);
    EXPECT_EQ(store.puzzles().lastUpdate(), watermark);
}

TEST_F(ReplyWithoutALengthTest, ABodyCutBeforeItsCountFailsAndOffersTheRetryWhileAnEmptyOneIsNoNews)
{
    std::optional<CapturedLog> log(std::in_place);
    const auto after = [](qsizetype length) { return [length](const QByteArray&) { return length; }; };
    const char* cutBeforeTheCount = "failed, as it came without a length: it is a body cut before its puzzlesFoundNo";
    // Each reply of the catalogue cut after "language=EN&", after "puzzlesFoundNo" before its "=", and inside its
    // last key; or empty, or without its count each time, and so whole once two replies ended alike.
    const std::vector<std::tuple<std::function<qsizetype(const QByteArray&)>, QStringList, const char*>> cases{
        {after(12), {"dialog"}, cutBeforeTheCount},
        {after(26), {"dialog"}, cutBeforeTheCount},
        {[](const QByteArray& body) { return body.lastIndexOf("uzzle="); },
         {"dialog"},
         "failed, as it came without a length: it ends after 31 of the 32 entries it announces"},
        {after(0), {}, "A reply that is an empty body yields no entries"},
        {after(11), {}, "A reply without puzzlesFoundNo yields no entries"},
    };
    for (const auto& [cutAt, calls, line] : cases) {
        log->take();
        Relay cutting{server.url()};
        for (int reply = 0; reply < 3; ++reply)
            cutting.spoil(endpoint::catalogue, [&](const QByteArray& body) { return body.left(cutAt(body)); });
        BackendHandler client(cutting.url(), screens);
        client.setStores(store.stores());
        client.getNewPuzzles("EN", 0, Clock::now());
        EXPECT_EQ(settle(), calls) << line;
        const QStringList logged = log->lines();
        EXPECT_EQ(logged.filter(line).size(), 1) << line << ": " << logged.join('\n').toStdString();
        for (const auto& [otherCut, otherCalls, other] : cases)
            EXPECT_TRUE(QString(other) == line || logged.filter(other).isEmpty()) << line << ": " << other;
        EXPECT_EQ(logged.filter("none of the backend's").size(), 0) << line;
        screens.offered = {};
    }
    log.reset();
    EXPECT_EQ(storedContent(), QStringList());
}

TEST_F(ReplyWithoutALengthTest, AScoreTableOrCommentListCutShortFailsAndKeepsTheLastOne)
{
    const auto played = sample::puzzle(sample::puzzleFields(301));
    const QString tableId = BackendHandler::scoreTableId(301, false);
    BackendHandler client(relay.url(), screens);
    Subscriptions heard;
    for (const QString& event :
         {BackendEvent::scoreUpdated + tableId, BackendEvent::scoreError, BackendEvent::commentsUpdated + "301"})
        heard += client.listen(event, [this, event] { screens.calls << event; });
    client.writeHiscore(5, 301, false, "734ü3");
    settle();
    client.loadHighscore(*played, false);
    client.loadComments(*played);
    ASSERT_THAT(settle(), testing::UnorderedElementsAre(BackendEvent::scoreUpdated + tableId,
                                                        BackendEvent::commentsUpdated + "301"));
    const std::vector<ScoreRow> rows = client.scoreUpdated.at(tableId).rows;
    const std::vector<PuzzleComment> comments = client.commentsOf(301);
    ASSERT_FALSE(rows.empty() || comments.empty());

    // Each of the three replies ends after the "&" before the count, inside its key, right after the key, after
    // the count, with the "&" after it, in the first entry, or inside the last value, a byte shorter every other
    // time, so that the doubt outlasts the replies asked for again.
    const auto after = [](const char* key, qsizetype into) {
        return [key, into](const QByteArray& body, int) { return body.indexOf(key) + into; };
    };
    const auto past = [](const char* key, qsizetype ampersands) {
        return [key, ampersands](const QByteArray& body, int) {
            return body.indexOf('&', body.indexOf(key) + 1) + ampersands;
        };
    };
    const std::vector<std::pair<const char*, std::function<qsizetype(const QByteArray&, int)>>> cuts{
        {"&", after("&cant", 1)},
        {"&ca", after("&cant", 3)},
        {"&cant", after("&cant", 5)},
        {"&cant=N", past("&cant", 0)},
        {"&cant=N&", past("&cant", 1)},
        {"&name0=...&", past("&name0", 1)},
        {"inside the last value", [](const QByteArray& body, int reply) { return body.size() - 1 - reply % 2; }},
    };
    for (const auto& [cut, length] : cuts) {
        for (const char* path : {endpoint::readScores, endpoint::readComments}) {
            for (int reply = 0; reply < 3; ++reply)
                relay.spoil(path, [&length, reply](const QByteArray& body) { return body.left(length(body, reply)); });
        }
        client.loadHighscore(*played, false);
        client.loadComments(*played);
        EXPECT_EQ(settle(), QStringList(BackendEvent::scoreError)) << cut;
        EXPECT_EQ(client.scoreUpdated.at(tableId).rows, rows) << cut;
        EXPECT_EQ(client.commentsOf(301), comments) << cut;
    }
}

TEST_F(ReplyWithoutALengthTest, AConstructorListCutRightAfterItsLastIdBlanksNoConstructor)
{
    const QStringList uncut = soundContent();
    start(server.url());
    // Four lists, each of whose replies ends right after the last constructor's id, every other one with the "&"
    // after it, so that the doubt outlasts the replies asked for again.
    int cuts = 0;
    for (int list = 0; list < 4; ++list) {
        for (int reply = 0; reply < 3; ++reply)
            relay.spoil(endpoint::providers, [&cuts, reply](const QByteArray& body) {
                const qsizetype id = QString::fromUtf8(body).lastIndexOf(QRegularExpression("&provider\\d+id="));
                ++cuts;
                return body.left(body.indexOf('&', id + 1) + reply % 2);
            });
        BackendHandler client(relay.url(), screens);
        client.setStores(store.stores());
        client.getProviders();
        settle();
    }
    EXPECT_EQ(cuts, 12);
    EXPECT_EQ(storedContent(), uncut);
}

TEST_F(ReplyWithoutALengthTest, APictureIsHandedOverOnlyAsTwoRepliesBroughtIt)
{
    BackendHandler client(relay.url(), screens);
    const auto picture = [&](const std::vector<Relay::Spoil>& spoils) {
        for (const Relay::Spoil& spoil : spoils)
            relay.spoil(endpoint::authorImage, spoil);
        client.loadAuthorImage("1001", 1);
        settle();
        return client.getAuthorImage(1);
    };
    const std::optional<QByteArray> whole = picture({});
    ASSERT_TRUE(whole && whole->size() > 1000);
    for (const qsizetype length : {qsizetype(1), whole->size() / 2, whole->size() - 1})
        EXPECT_EQ(picture({[length](const QByteArray& body) { return body.left(length); }}), whole) << length;
    const auto cut = [](qsizetype less) { return [less](const QByteArray& body) { return body.chopped(less); }; };
    EXPECT_EQ(picture({cut(1), cut(2), cut(1)}), std::nullopt) << "no two of three replies alike";
}

TEST_F(ReplyWithoutALengthTest, ALanguageReplyCutAnywhereGivesTheLanguageOfAWholeOne)
{
    QTemporaryDir folder;
    BackendConnection connection(relay.url());
    PuzzleImporter importer(connection);
    const auto languageOf = [&](const QByteArray& file) {
        const QString path = folder.filePath(QString::number(file.size()) + ".puz");
        writeFileAtomically(path, file);
        const auto puzzle = importer.importFile(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), "ES");
        QStringList languages;
        const Subscription listening =
            importer.listen("puzzel-" + numberText(puzzle->id()) + '-', [&] { languages << puzzle->language(); });
        settle();
        return languages;
    };
    // A file of its own each time, as each import of one file takes the next id.
    int files = 0;
    const auto file = [&] { return sample::PuzFile{.title = "Farm " + QByteArray::number(files++)}.bytes(); };
    qsizetype replySize = 0;
    relay.spoil(endpoint::translate, [&](const QByteArray& body) {
        replySize = body.size();
        return body;
    });
    const QStringList whole = languageOf(file());
    ASSERT_EQ(whole, QStringList("EN"));
    ASSERT_GT(replySize, 10);
    for (qsizetype length = 1; length < replySize; ++length) {
        relay.spoil(endpoint::translate, [length](const QByteArray& body) { return body.left(length); });
        EXPECT_EQ(languageOf(file()), whole) << length;
    }
}

TEST_F(PuzzleDownloaderTest, ACatalogueAsLongAsItsLimitAllowsIsQueuedWholeWithoutAPause)
{
    // The most ids of a catalogue that a turn takes in: the whole catalogue in one turn stood the app still for 500 ms
    // under the sanitizers.
    constexpr double idsInATurn = 5000;
    constexpr int firstUnknownId = 1'000'000;
    constexpr int unknownIds = 190'000;
    const UncutStart uncut = startUncutAndForget();

    // The backend knows none of the first ids, so that their batches bring nothing and the retries soon end; the
    // puzzles of an uncut start come last, as the newest.
    std::vector<int> ids(unknownIds);
    std::iota(ids.begin(), ids.end(), firstUnknownId);
    for (const QString& id : uncut.storedIds)
        ids.push_back(id.toInt());
    const QByteArray catalogue = catalogueOf(ids);
    ASSERT_LE(catalogue.size(), endpoint::replyLimit::catalogue);
    server.clearRequests();
    server.answerWith(endpoint::catalogue, catalogue, 1);

    BackendHandler nextStart(server.url(), screens);
    nextStart.setStores(store.stores());
    // The catalogue notes the time of this refresh as the last as it arrives, so that the turns of its intake can be
    // counted from the one in which it came.
    store.clock.advance(StoreDriver::hour);
    nextStart.getNewPuzzles("EN", 0, Clock::now());
    const QString queuedWhole = QString("0/%1").arg(ids.size());
    int intakeTurns = 0;
    ASSERT_TRUE(EventLoop::runUntil(
        [&] {
            if (store.puzzles().lastDownloadRecent() == Clock::now())
                ++intakeTurns;
            return screens.progress.contains(queuedWhole);
        },
        patience));
    EXPECT_GE(intakeTurns, std::ceil(static_cast<double>(ids.size()) / idsInATurn));

    settle();
    EXPECT_EQ(storedIds(), uncut.storedIds);
    const auto batches = server.requests(endpoint::puzzles);
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches[0].list("puzzlesIds").value(0), QString::number(ids.back()));
    EXPECT_EQ(store.puzzles().lastUpdate(), 0) << "the unknown ids stay queued";
}

TEST_F(PuzzleDownloaderTest, ABatchOfManyPuzzlesIsStoredWholeWithoutAPause)
{
    constexpr int askedId = 7;
    constexpr int firstUnaskedId = 1'000'000;
    // The puzzle asked for, and small ones that nobody asked for, a quarter of what the limit lets through: taken in
    // at once, they stood the app still for two seconds under the sanitizers.
    const qsizetype entrySize =
        batchOf({{.id = firstUnaskedId}, {.id = firstUnaskedId}}).size() - batchOf({{.id = firstUnaskedId}}).size();
    std::vector<BatchEntry> entries{{.id = askedId}};
    for (int id = firstUnaskedId; std::ssize(entries) < endpoint::replyLimit::puzzles / (4 * entrySize); ++id)
        entries.push_back({.id = id});
    const QByteArray batch = batchOf(entries);
    ASSERT_LE(batch.size(), endpoint::replyLimit::puzzles);
    server.answerWith(endpoint::catalogue, catalogueOf({askedId}), 1);
    server.answerWith(endpoint::puzzles, batch, 1);

    // No turn takes in more of the batch than a batch as large as those asked for.
    client.getNewPuzzles("EN", 0, Clock::now());
    const auto stored = [&] { return store.puzzles().getAllLoadedPuzzles().size(); };
    std::size_t storedBefore = stored();
    std::size_t mostInATurn = 0;
    ASSERT_TRUE(EventLoop::runUntil(
        [&] {
            mostInATurn = std::max(mostInATurn, stored() - std::exchange(storedBefore, stored()));
            return EventLoop::isSettled();
        },
        patience));
    EXPECT_LE(mostInATurn, DownloadQueue::largestBatch) << "of " << entries.size();
    EXPECT_EQ(store.column("SELECT count(*) FROM puzzles"), QStringList(QString::number(entries.size())));
    EXPECT_EQ(screens.progress.value(screens.progress.size() - 1), "1/1");
}

TEST_F(PuzzleDownloaderTest, AReplyThatComesWhileALongOneIsTakenInIsTakenInAfterIt)
{
    // A long batch calls constructor 1 "Ann"; the constructor list that comes while it is being stored calls them
    // by their name.
    constexpr int firstId = 1'000'000;
    constexpr int count = 4000;
    std::vector<BatchEntry> entries;
    for (int id = firstId; id < firstId + count; ++id)
        entries.push_back({.id = id});
    server.answerWith(endpoint::catalogue, catalogueOf({firstId}), 1);
    server.answerWith(endpoint::puzzles, batchOf(entries), 1);
    client.getNewPuzzles("EN", 0, Clock::now());
    ASSERT_TRUE(EventLoop::runUntil([&] { return puzzle(firstId) != nullptr; }));
    ASSERT_EQ(puzzle(firstId + count - 1), nullptr);

    client.getProviders();
    settle();
    EXPECT_NE(puzzle(firstId + count - 1), nullptr);
    EXPECT_EQ(store.providers().getProvider(1)->denotation(), "Marigold Quill");
}

TEST_F(PuzzleDownloaderTest, OnlyACatalogueFromTheWatermarkOnMovesIt)
{
    // A first start is ended after the batch of the 25 newest of the 32 English puzzles.
    refreshCutOffAfterTheFirstBatch(client);
    server.recover();
    ASSERT_EQ(storedIds().size(), 25);
    ASSERT_EQ(store.puzzles().lastUpdate(), 0);

    // At the next start the refresh fails and the user cancels; then a window of the newest puzzles and a
    // constructor's best are asked for, which lie after the gap.
    store.restart();
    BackendHandler nextStart(server.url(), screens);
    nextStart.setStores(store.stores());
    screens.cancelled = true;
    server.fail(endpoint::catalogue, 1);
    nextStart.getNewPuzzles("EN", 0, Clock::now());
    settle();
    const auto stored = store.puzzles().getAllLoadedPuzzles();
    const auto oldest = std::ranges::min(stored, {}, &APuzzleObject::publishDate);
    nextStart.getNewPuzzles("EN", oldest->publishDate(), Clock::now());
    nextStart.getNewPuzzles("EN", 0, 1, oldest->source()->id());
    settle();
    EXPECT_EQ(store.puzzles().lastUpdate(), 0);

    const qsizetype missing = 32 - storedIds().size();
    ASSERT_GT(missing, 0);
    EXPECT_EQ(refreshAfterARestart().size(), missing);
    EXPECT_EQ(storedIds().size(), 32);
}

TEST_F(PuzzleDownloaderTest, TheWatermarkStopsAtTheEndOfTheWindowThatReachesIt)
{
    refresh();
    std::vector<double> dates;
    for (const auto& stored : store.puzzles().getAllLoadedPuzzles())
        dates.push_back(stored->publishDate());
    std::ranges::sort(dates);
    store.query("DELETE FROM puzzles");
    store.puzzles().updateDownloadDate(0);
    store.restart();

    // The oldest puzzles, then the newest, with a gap between them.
    BackendHandler nextStart(server.url(), screens);
    nextStart.setStores(store.stores());
    const double oldEnd = dates[5];
    nextStart.getNewPuzzles("EN", 0, oldEnd);
    nextStart.getNewPuzzles("EN", dates[20], Clock::now());
    settle();
    EXPECT_LE(store.puzzles().lastUpdate(), oldEnd + 1);

    refreshAfterARestart();
    EXPECT_EQ(storedIds().size(), dates.size());
}

TEST_F(PuzzleDownloaderTest, ABadReplyEndsTheRefreshAndChangesNoStore)
{
    server.answerWith(endpoint::catalogue, catalogueOf({101}).replace("=EN", "=EN+DE"), 1);
    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
    EXPECT_EQ(store.puzzles().lastDownloadRecent(), -1);

    server.answerWith(endpoint::puzzles, batchOf(101).replace("=EN", "=XX"), 1);
    EXPECT_EQ(refresh(), QStringList("loadedRecent") + stopped);

    EXPECT_EQ(store.column("SELECT puzzleId FROM puzzles UNION SELECT providerId FROM providers"), QStringList());
    EXPECT_EQ(store.puzzles().lastUpdate(), 0);
}

} // namespace
} // namespace dozu
