#include "BuildSettings.h"
#include "games/dozudazodUruzez/FileImports.h"
#include "games/dozudazodUruzez/import/Readers.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/device/HandedFiles.h"
#include "platform/sql/SqlConnection.h"
#include "support/app/Solver.h"
#include "support/device/CapturedLog.h"
#include "support/device/IoCount.h"
#include "support/device/RefusingStores.h"
#include "support/stores/PuzzleFiles.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace dozu {
namespace {

using sample::fixturePath;
using testing::ElementsAre;

constexpr double dialogTime = 1000;

/// The farm with German clues.
constexpr const char* germanFarm = R"({
  "title": "Bauernhof", "author": "Ada Setter", "dimensions": {"width": 4, "height": 3},
  "puzzle": [[1, 2, 3, "#"], [4, 0, 0, 5], [6, 0, 0, 0]],
  "solution": [["K", "A", "T", "#"], ["U", "R", "E", "S"], ["H", "E", "N", "T"]],
  "clues": {
    "Across": [[1, "Die Katze in der Scheune"], [4, "Eisen und Zinn"], [6, "Mit dem Weg nach links"]],
    "Down": [[1, "Die Kuh auf der Weide"], [2, "Ist"], [3, "Zehn oder die Zahl von dem Tor"], [5, "Der Weg"]]
  }
})";

/// The language of each imported puzzle in the stores.
QStringList storedImports(AppDriver& app)
{
    QStringList languages;
    for (const auto& [language, store] : app.controller().stores().puzzleHandlers()) {
        for (const auto& puzzle : store.getAllLoadedPuzzles()) {
            if (puzzle->imported())
                languages << language;
        }
    }
    return languages;
}

/// Changes the app's database on a connection of the test's own.
void alterDatabase(AppDriver& app, std::vector<SqlStatement> statements)
{
    SqlConnection connection;
    bool isDone = false;
    const Subscription opening =
        connection.open({.path = app.dataFolder() + "/myDB.db", .key = generateDatabaseKey(settings::databasePassword)},
                        [](const std::optional<QString>& error) { ASSERT_FALSE(error) << error->toStdString(); });
    const Subscription altering = connection.executeAtomically(std::move(statements), [&](const SqlResult& result) {
        EXPECT_FALSE(result.error);
        isDone = true;
    });
    ASSERT_TRUE(app.advanceUntil([&] { return isDone; }));
}

/// Leaves a table that no longer has the columns that the app reads, so that its every read fails.
void spoilTable(AppDriver& app, const QString& table)
{
    alterDatabase(app, {{"DROP TABLE " + table}, {"CREATE TABLE " + table + " (spoilt INTEGER)"}});
}

bool isListed(AppDriver& app, const std::shared_ptr<APuzzleObject>& puzzle)
{
    const PuzzleHandler& list = app.controller().puzzleHandler();
    for (int row = 1; row <= list.rowsActList(); ++row) {
        if (list.getListItem(row).as<APuzzleObject>() == puzzle)
            return true;
    }
    return false;
}

TEST(ImportJourney, FilesGivenAtTheFirstLaunchAreStoredAndOneIsOfferedAfterTheName)
{
    AppDriver app({.userName = std::nullopt, .starts = false});
    for (const char* name : {"farm.ipuz", "inflates-too-far.jpz", "farm-zipped.jpz"})
        app.openFile(fixturePath(name));
    app.start();
    app.advance(dialogTime);
    EXPECT_THAT(storedImports(app), ElementsAre("EN", "EN"));
    ASSERT_TRUE(app.find<LoadPuzzle>());
    EXPECT_FALSE(app.find<ImportDialog>());

    app.type("Ada Solver\n");
    app.advance(dialogTime);
    ASSERT_TRUE(app.find<ImportDialog>());
    EXPECT_EQ(app.findAll<Dialog>().size(), 1U);
    app.choose("OK");
    app.waitForGame();
    EXPECT_FALSE(app.find<Dialog>());
    EXPECT_TRUE(isListed(app, app.controller().activePuzzle()));

    Solver solver(app);
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    solver.tapKeys("CATORESWENT");
    app.advance(dialogTime);
    EXPECT_TRUE(app.controller().activePuzzle()->isFinished());

    app.restart();
    EXPECT_THAT(storedImports(app), ElementsAre("EN", "EN"));
    EXPECT_FALSE(app.find<ImportDialog>());
}

TEST(ImportJourney, APuzzleIsKeptOnceWhetherOrNotItsLanguageArrivesBeforeTheEnd)
{
    AppDriver app;
    app.backend().answerWith("translate", "result=de&cat=" + QByteArray::number(-Clock::now(), 'f', 0), 1);
    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    app.choose("CANCEL");
    EXPECT_THAT(storedImports(app), ElementsAre("DE"));

    app.backend().stall("translate");
    app.setWaitsForWork(false);
    app.openFile(fixturePath("farm.ipuz"));
    app.quit();
    app.backend().recover();
    app.setWaitsForWork(true);
    app.start();
    EXPECT_THAT(storedImports(app), ElementsAre("DE", "EN"));
}

TEST(ImportJourney, AnOfferDuringAGameSavesThatGameBeforeItOpensTheNewOne)
{
    AppDriver app;
    const auto first = app.addPuzzle(sample::puzzleFields(7));
    app.play(first);
    Solver solver(app);
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    solver.tapKeys("CA");

    app.backend().stop();
    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    app.choose("OK");
    app.waitForGame();

    EXPECT_EQ(app.controller().activePuzzle()->title(), "Farm");
    EXPECT_EQ(app.controller().puzzleWidth(), 4);
    EXPECT_EQ(solver.board().letters().trimmed(), "");
    ASSERT_TRUE(first->savedState());
    EXPECT_EQ(first->savedState()->getElement(0, 1)->character, "A");
}

/// The longest puzzle XML that an import has stored.
qsizetype longestImportedXml(AppDriver& app)
{
    qsizetype longest = 0;
    for (const auto& [language, store] : app.controller().stores().puzzleHandlers()) {
        for (const auto& puzzle : store.getAllLoadedPuzzles()) {
            if (puzzle->imported())
                longest = std::max(longest, puzzle->xml().size());
        }
    }
    return longest;
}

/// Read on the UI thread, each of these would stop the app for a second or more. A worker reads the file, and of its
/// megabytes only the checked puzzle, a few hundred bytes, comes to the UI thread to be taken in.
TEST(ImportJourney, NoFileStandsTheAppStillWhileItIsRead)
{
    AppDriver app;
    for (const auto& [name, bytes, isPlayable] : sample::hostileFiles(0.25)) {
        SCOPED_TRACE(name);
        ASSERT_LE(bytes.size(), largestPuzzleFile);
        const QString path = app.dataFolder() + '/' + name;
        ASSERT_TRUE(writeFileAtomically(path, bytes));
        const qsizetype stored = storedImports(app).size();
        const qint64 readBefore = IoCount::ofProcess().read;
        const qint64 readByTheUiThreadBefore = IoCount::ofThisThread().read;
        // Settled without the driver, whose timing of each turn reads from the kernel too, and with the patience that
        // a loaded machine asks for.
        app.stage().invoke({QUrl::fromLocalFile(path).toString()});
        ASSERT_TRUE(EventLoop::settle(std::chrono::minutes(2)));
        EXPECT_LT(IoCount::ofThisThread().read - readByTheUiThreadBefore, bytes.size() / 2)
            << "the UI thread read the file";
        EXPECT_GE(IoCount::ofProcess().read - readBefore, bytes.size()) << "the file was not read whole";
        app.advance(dialogTime);
        EXPECT_EQ(storedImports(app).size(), stored + (isPlayable ? 1 : 0));
        EXPECT_LT(longestImportedXml(app), bytes.size() / 1000);
        if (app.find<ImportDialog>())
            app.choose("CANCEL");
    }
}

TEST(ImportJourney, FilesOpenedWhileALargeOneIsReadKeepTheirOrder)
{
    AppDriver app;
    QByteArray large = sample::hostileFiles(0.25).front().bytes;
    const std::vector<std::pair<QString, QByteArray>> files{
        {"First", QByteArray(large).replace("<b>Farm</b>", "First")},
        {"Second", sample::edited("farm.jpz", {{">Farm<", ">Second<"}})},
        {"Third", large.replace("<b>Farm</b>", "Third")},
        {"Fourth", sample::edited("farm.ipuz", {{"<b>Farm</b>", "Fourth"}})},
    };
    for (const auto& [title, bytes] : files) {
        const QString path = app.dataFolder() + '/' + title;
        ASSERT_TRUE(writeFileAtomically(path, bytes));
        app.stage().invoke({QUrl::fromLocalFile(path).toString()});
    }
    app.advance(dialogTime);

    auto stored = app.controller().stores().puzzleHandlerOf("EN")->getAllLoadedPuzzles();
    std::ranges::sort(stored, std::greater(), &APuzzleObject::id);
    QStringList titles;
    for (const auto& puzzle : stored) {
        if (puzzle->imported())
            titles << puzzle->title();
    }
    EXPECT_EQ(titles.join(' ').toStdString(), "First Second Third Fourth");
}

/// Should the read of a file end the app, only that file has lost a try.
TEST(ImportJourney, ATryIsCountedForTheFileBeingReadAlone)
{
    AppDriver app;
    app.setWaitsForWork(false);
    const QString large = app.dataFolder() + "/large.ipuz";
    ASSERT_TRUE(writeFileAtomically(large, sample::hostileFiles(0.25).front().bytes));
    app.stage().invoke(
        {QUrl::fromLocalFile(large).toString(), QUrl::fromLocalFile(fixturePath("farm.jpz")).toString()});
    ASSERT_TRUE(app.advanceUntil([] { return HandedFiles().all().at(0).tries == 1; }));
    EXPECT_EQ(HandedFiles().all().at(1).tries, 0) << "The file that waits to be read has lost a try";
    app.setWaitsForWork(true);
    app.advance(dialogTime);
    EXPECT_THAT(storedImports(app), ElementsAre("EN", "EN"));
    EXPECT_TRUE(HandedFiles().all().empty());
}

/// The try would keep a file that ends the app from being read at every start, but without it the file is still read.
TEST(ImportJourney, AFileIsReadAlsoWhenTheDiskRefusesItsTry)
{
    const CapturedLog log;
    AppDriver app;
    const RefusingStores disk(app.dataFolder());
    ASSERT_TRUE(disk.refuse());
    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    EXPECT_THAT(storedImports(app), ElementsAre("EN"));
    EXPECT_EQ(log.count("although the disk refused its try"), 1);
}

TEST(ImportJourney, FilesAreTakenAlsoWhenTheConstructorsCannotBeRead)
{
    AppDriver app;
    app.quit();
    spoilTable(app, "providers");
    app.start();

    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    EXPECT_NE(app.find<ImportDialog>(), nullptr);
    const auto& stored = app.controller().stores().puzzleHandlerOf("EN")->getAllLoadedPuzzles();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored.front()->title(), "Farm");
}

/// Until its language is known an import is kept in a row without a language, which no list takes in.
TEST(ImportJourney, AFileGivenAtLaunchIsStoredOnlyUnderItsOwnLanguage)
{
    AppDriver app({.starts = false});
    const QString path = app.dataFolder() + "/bauernhof.ipuz";
    ASSERT_TRUE(writeFileAtomically(path, germanFarm));
    app.openFile(path);
    app.backend().stall("translate");
    app.setWaitsForWork(false);
    app.start();
    // The constructor catalogue is asked for once the stores have read, and the language is still being asked for.
    ASSERT_TRUE(app.advanceUntil([&] { return app.controller().puzzleProvider().giveMeProviders().size() > 1; }));
    app.backend().recover();
    app.setWaitsForWork(true);
    app.advance(dialogTime);
    EXPECT_THAT(storedImports(app), ElementsAre("DE"));
    app.restart();
    EXPECT_THAT(storedImports(app), ElementsAre("DE"));
}

TEST(ImportJourney, AFileGivenAtLaunchOutlastsAnEndBeforeItsLanguageIsKnown)
{
    AppDriver app({.starts = false});
    app.openFile(fixturePath("farm.jpz"));
    app.backend().stall("translate");
    app.setWaitsForWork(false);
    app.start();
    app.quit();
    app.backend().recover();
    app.setWaitsForWork(true);
    app.start();
    EXPECT_THAT(storedImports(app), ElementsAre("EN"));
}

/// Writes a record of a handed file as the app keeps it: without a count of tries, as earlier versions wrote it,
/// unless one is given.
void recordHandedFile(double id, const QString& path, std::optional<int> tries = std::nullopt)
{
    QJsonObject entry{{"id", id}, {"address", QUrl::fromLocalFile(path).toString()}};
    if (tries)
        entry["tries"] = *tries;
    KeyValueStore store("handedfiles");
    QJsonArray entries = store.value("state").toArray();
    entries.append(entry);
    store.setValue("state", entries);
}

/// A file is recorded from its hand-over until its import is over: its language settled, the offer made and its row
/// stored, or the file refused. The next start finishes what is still recorded as an import during play would, and
/// knows a puzzle that was stored already by its id.
TEST(ImportJourney, TheNextStartFinishesEachFileThatIsStillRecorded)
{
    struct Case {
        const char* name;
        /// Leaves the app ended, with a record of its own making or of the app's.
        std::function<void(AppDriver&)> end;
        /// The languages of the imported puzzles at the next start.
        std::vector<QString> imports;
        bool isOffered;
        QString logLine = {};
    };
    const auto writeLarge = [](AppDriver& app) {
        const QString path = app.dataFolder() + "/large.ipuz";
        EXPECT_TRUE(writeFileAtomically(path, sample::hostileFiles(0.25).front().bytes));
        return path;
    };
    const std::vector<Case> cases{
        {"the app ends while the file is read",
         [&](AppDriver& app) {
             app.setWaitsForWork(false);
             app.openFile(writeLarge(app));
             app.quit();
             app.setWaitsForWork(true);
         },
         {"EN"},
         true},
        {"the app ends while the language is asked for",
         [](AppDriver& app) {
             const QString path = app.dataFolder() + "/bauernhof.ipuz";
             ASSERT_TRUE(writeFileAtomically(path, germanFarm));
             app.backend().stall("translate");
             app.setWaitsForWork(false);
             app.openFile(path);
             ASSERT_TRUE(app.advanceUntil([&] { return !app.backend().requests("translate").empty(); }));
             app.quit();
             app.backend().recover();
             app.setWaitsForWork(true);
         },
         {"DE"},
         true},
        {"the app ends after the puzzle is stored, before the file is forgotten",
         [](AppDriver& app) {
             app.openFile(fixturePath("farm.jpz"));
             app.advance(dialogTime);
             ASSERT_THAT(storedImports(app), ElementsAre("EN"));
             const auto stored = app.controller().puzzleHandler().getAllLoadedPuzzles().front();
             app.quit();
             recordHandedFile(stored->id(), fixturePath("farm.jpz"));
         },
         {"EN"},
         false},
        {"the file is deleted before the next start",
         [](AppDriver& app) {
             app.quit();
             recordHandedFile(-1, app.dataFolder() + "/deleted.jpz");
         },
         {},
         false},
        {"the app ended while the file was read at two starts",
         [](AppDriver& app) {
             app.quit();
             recordHandedFile(-1, fixturePath("farm.jpz"), FileImports::mostTries - 1);
         },
         {"EN"},
         true},
        {"the app ended while the file was read at each of the last three starts",
         [](AppDriver& app) {
             app.quit();
             recordHandedFile(-1, fixturePath("farm.jpz"), FileImports::mostTries);
         },
         {},
         false,
         "Cannot import \"" + fixturePath("farm.jpz") + "\" - the app ended while it was read at each of 3 starts"},
        {"the app is quit while the file is read, at three starts",
         [&](AppDriver& app) {
             app.setWaitsForWork(false);
             app.openFile(writeLarge(app));
             for (int start = 0; start < FileImports::mostTries; ++start) {
                 if (start > 0)
                     app.start();
                 ASSERT_TRUE(app.advanceUntil([] { return HandedFiles().all().at(0).tries == 1; }));
                 app.quit();
                 EXPECT_EQ(HandedFiles().all().at(0).tries, 0) << "A quit counts as a try";
             }
             app.setWaitsForWork(true);
         },
         {"EN"},
         true},
    };
    CapturedLog log;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AppDriver app;
        ASSERT_NO_FATAL_FAILURE(test.end(app));
        log.take();
        app.start();
        app.advance(dialogTime);
        EXPECT_THAT(storedImports(app), testing::ElementsAreArray(test.imports));
        EXPECT_EQ(app.find<ImportDialog>() != nullptr, test.isOffered);
        EXPECT_TRUE(HandedFiles().all().empty());
        if (!test.logLine.isEmpty())
            EXPECT_THAT(log.lines(), testing::Contains(test.logLine));
        app.restart();
        EXPECT_THAT(storedImports(app), testing::ElementsAreArray(test.imports)) << "after a second start";
    }
}

/// The import offer and the list tell that a puzzle is imported, so they wait for its row. A row that the database
/// refuses, as a full disk does, leaves the file recorded for the next start.
TEST(ImportJourney, APuzzleIsOfferedAndListedOnlyOnceItsRowIsStored)
{
    const CapturedLog log;
    AppDriver app;
    alterDatabase(app,
                  {{"CREATE TRIGGER refusal BEFORE INSERT ON puzzles BEGIN SELECT RAISE(FAIL, 'disk full'); END"}});
    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    EXPECT_FALSE(app.find<ImportDialog>()) << "Offered without its row";
    EXPECT_TRUE(storedImports(app).empty()) << "Listed without its row";
    EXPECT_EQ(log.count("imported from a file is not stored, as the database refused its row"), 1);
    ASSERT_EQ(HandedFiles().all().size(), 1U);

    app.quit();
    alterDatabase(app, {{"DROP TRIGGER refusal"}});
    app.start();
    app.advance(dialogTime);
    EXPECT_TRUE(app.find<ImportDialog>());
    EXPECT_THAT(storedImports(app), ElementsAre("EN"));
    EXPECT_TRUE(HandedFiles().all().empty());
}

} // namespace
} // namespace dozu
