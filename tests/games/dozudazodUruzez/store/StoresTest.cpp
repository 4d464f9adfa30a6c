/*
 * Checks that what the stores write to the SQL database is also what they read back. A test
 * changes puzzles or constructors through their handlers, calls restart() and compares the objects
 * loaded from the database as well as the answers to plain SQL. Others put bad rows, a refused
 * insert or an early download in the way and expect the stored data to survive. Start-up is judged
 * by the calls that app records.
 */
#include "support/stores/StoreDriver.h"

#include <QFile>

#include <gtest/gtest.h>

namespace dozu {
namespace {

class Database : public testing::Test, protected StoreDriver {
protected:
    std::shared_ptr<APuzzleObject> addPuzzleIn(const QString& language, double id)
    {
        PuzzleFields fields = sample::puzzleFields(id);
        fields.language = language;
        return addPuzzle(fields);
    }

    std::string layoutOf(const QString& table)
    {
        QStringList columns;
        for (const auto& row : query("PRAGMA table_info(" + table + ')').rows) {
            const bool isKey = std::get<std::int64_t>(row.back()) != 0;
            columns << std::get<QString>(row[1]) + ' ' + std::get<QString>(row[2]) + (isKey ? " KEY" : "");
        }
        return columns.join(", ").toStdString();
    }
};

TEST_F(Database, HasSixTablesWithFixedColumns)
{
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE type = 'table'").join(' '),
              "puzzles providers gamestate authorPicture options prizedraws");
    EXPECT_EQ(layoutOf("puzzles"),
              "puzzleId INTEGER KEY, xml Xml, width INTEGER, height INTEGER, imported Boolean, publishDate INTEGER, "
              "lastPlayDate INTEGER, lastBookmarked INTEGER, title TEXT, type TEXT, authorname TEXT, "
              "puzzleProviderID INTEGER, difficulty INTEGER, language TEXT, myRating INTEGER, myComment TEXT, "
              "thumbnail Object, _time INTEGER, _finishedPercent INTEGER, noRatings INTEGER, noComments INTEGER, "
              "avgRating REAL, isLastPlayer INTEGER, info TEXT, prizedrawId INTEGER, downloadDate INTEGER, "
              "stars1 INTEGER, stars2 INTEGER, stars3 INTEGER, stars4 INTEGER, stars5 INTEGER, "
              "solutionIncluded Boolean, myScore INTEGER");
    EXPECT_EQ(layoutOf("providers"),
              "providerId INTEGER KEY, denotation TEXT, country TEXT, slogan TEXT, website TEXT, facebook TEXT, "
              "twitter TEXT, info TEXT, avgRating REAL, noRatings INTEGER, puzzlesProvidedNo INTEGER, "
              "providerSince INTEGER, numberOfSubscribers INTEGER, noPuzzlesPlayedWeekly INTEGER, "
              "noPuzzlesFinishedWeekly INTEGER, pictureId INTEGER, isActive Boolean, noPuzzlesNewLastWeek INTEGER, "
              "popularity INTEGER, languages TEXT, lastPublication INTEGER, popularityHistory TEXT, "
              "numberOfPlayAllTime INTEGER");
    EXPECT_EQ(layoutOf("gamestate"), "puzzleId INTEGER KEY, data Object");
    EXPECT_EQ(layoutOf("authorPicture"), "providerId INTEGER KEY, data Object");
    EXPECT_EQ(
        layoutOf("options"),
        "optionsId INTEGER KEY, soundVolume REAL, landscape Boolean, minimumRating REAL, downloadUnrated Boolean, "
        "minimumCompletion REAL, difficulties Object, types Object, clues Object, solving Object, "
        "squareStyle INTEGER, qwertz Boolean, userID TEXT, userName TEXT, tempUserID TEXT, fullName TEXT, "
        "phone TEXT, email TEXT, postalAddress TEXT, appRated INTEGER");
    EXPECT_EQ(layoutOf("prizedraws"),
              "prizedrawId INTEGER KEY, language TEXT, info TEXT, deadLine INTEGER, submitted Boolean");
}

TEST_F(Database, APuzzleComesBackWithItsConstructorAndItsDraw)
{
    const auto draw = std::make_shared<APrizedrawObject>();
    draw->init({.id = 4, .language = "DE", .info = "A mug", .deadLine = startTime + day});
    stores().prizedrawHandler().addNewPrizeDraw(draw);
    draw->setSubmitted(true);
    PuzzleFields fields = sample::puzzleFields(7, {"A.", "BC"});
    // The quote and bracket would end a string literal if the title were pasted into the SQL text;
    // it has to come back unchanged.
    fields.title = "Robert'); DROP TABLE puzzles;--";
    fields.source = addProvider(sample::providerFields(3, "Müller"));
    fields.prizedraw = draw;
    addPuzzle(fields);
    PuzzleFields imported = sample::puzzleFields(-startTime);
    imported.source = ProviderHandler::importedProvider();
    addPuzzle(imported)->setMyRating(4);
    restart();

    const auto puzzle = puzzles().getExistantPuzzle(7);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->title(), fields.title);
    EXPECT_EQ(puzzle->xml(), fields.xml);
    EXPECT_EQ(puzzle->thumbnail(), fields.thumbnail);
    EXPECT_TRUE(puzzle->info().isNull());
    EXPECT_EQ(puzzle->source(), providers().getProvider(3));
    EXPECT_EQ(puzzle->sourceName(), "Müller");
    EXPECT_EQ(puzzle->prizedraw()->deadLine(), startTime + day);
    EXPECT_TRUE(puzzle->prizedraw()->submitted());
    EXPECT_EQ(puzzles().getExistantPuzzle(-startTime)->sourceName(), "Imported Puzzles");
    EXPECT_EQ(puzzles().getExistantPuzzle(-startTime)->prizedraw(), nullptr);

    // In SQLite || gives NULL as soon as one operand is NULL, so this also proves that none of the
    // four columns is NULL. The imported puzzle is stored with provider -1 and, having no draw,
    // with prizedrawId 0.
    EXPECT_EQ(
        column("SELECT puzzleId || ' ' || puzzleProviderID || ' ' || prizedrawId || ' ' || myRating FROM puzzles"),
        (QStringList{"-1678881600000 -1 0 4", "7 3 4 0"}));
    // Compares the stored bytes themselves, since a changed format that still reads its own output
    // would pass the thumbnail check above.
    EXPECT_EQ(column("SELECT hex(thumbnail) FROM puzzles WHERE puzzleId = 7"), QStringList{"0905010605303106053030"});
    // The provider of imported puzzles gets no row, although a puzzle refers to it as -1.
    EXPECT_EQ(column("SELECT providerId FROM providers"), QStringList{"3"});
    QFile file(device.dataFolder() + "/myDB.db");
    // A file that did not open would read as empty and let the next check pass for nothing.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Robert"));
}

// The setters change single values, and the same objects are then written as whole rows. Both ways
// must leave equal rows, so a setter that misses its column or hits a neighbour's shows up as a
// difference.
TEST_F(Database, EveryRecordedChangeReachesItsColumn)
{
    using Puzzle = APuzzleObject;
    using Provider = PuzzleProvider;
    const auto puzzle = addPuzzleIn("EN", 1);
    const auto provider = addProvider(sample::providerFields(1, "Ada"));
    double value = 10;
    // Each call gets another value, 11.5, 13 and so on up to 29.5, so two swapped columns cannot
    // look alike. The braced list deduces a single member pointer type, so a setter added here
    // must share the signature of the others.
    for (const auto setter :
         {&Puzzle::setLastPlayDate, &Puzzle::setLastBookmarked, &Puzzle::setTime, &Puzzle::setFinishedPercent,
          &Puzzle::setAvgRating, &Puzzle::setNoComments, &Puzzle::setNoRatings, &Puzzle::setStars1, &Puzzle::setStars2,
          &Puzzle::setStars3, &Puzzle::setStars4, &Puzzle::setStars5, &Puzzle::setMyScore})
        std::invoke(setter, puzzle, value += 1.5);
    puzzle->setMyRating(3);
    puzzle->setMyComment("Lovely");
    puzzle->setIsLastPlayer(true);
    puzzle->setSolutionIncluded(false);
    for (const auto setter : {&Provider::setAverageRating, &Provider::setNoRatings, &Provider::setNumberOfSubscribers,
                              &Provider::setNoPuzzlesPlayedWeekly, &Provider::setNoPuzzlesFinishedWeekly,
                              &Provider::setNoPuzzlesNewLastWeek, &Provider::setPopularity,
                              &Provider::setLastPublication, &Provider::setNumberOfPlayAllTime})
        std::invoke(setter, provider, ++value);
    provider->setPuzzlesProvidedNo(9);
    provider->setIsActive(false);
    provider->setPopularityHistory("1ü2");
    EXPECT_TRUE(puzzle->updateThis().isEmpty());

    const auto rows = [&] { return query("SELECT * FROM puzzles, providers").rows; };
    const auto writeWholeRows = [&] {
        puzzles().insertPuzzleIntoDatabase(puzzles().getExistantPuzzle(1));
        providers().overrideProvider(providers().getProvider(1));
    };
    const auto changedByColumn = rows();
    writeWholeRows();
    EXPECT_EQ(rows(), changedByColumn);
    // From here the rows are written from what was loaded, so a column that is stored but not read
    // back would now change.
    restart();
    writeWholeRows();
    EXPECT_EQ(rows(), changedByColumn);
}

TEST_F(Database, AFailedWriteLeavesTheOldRow)
{
    const auto puzzle = addPuzzleIn("EN", 1);
    // ABORT undoes only the insert, so if the old row were deleted and committed beforehand, it
    // would be missing below.
    query("CREATE TRIGGER refuse BEFORE INSERT ON puzzles BEGIN SELECT RAISE(ABORT, 'full'); END");
    puzzles().insertPuzzleIntoDatabase(puzzle);
    EXPECT_EQ(column("SELECT puzzleId FROM puzzles"), QStringList{"1"});
}

TEST_F(Database, DamagedRowsAreSkippedAndLeftAlone)
{
    for (const double id : {1, 2, 3, 4, 5})
        addPuzzleIn("EN", id);
    addProvider(sample::providerFields(1, "Broken"));
    addProvider(sample::providerFields(2, "Sound"));
    // SQLite keeps text that is no number even in an INTEGER column, so the bad value really gets
    // stored.
    query("UPDATE providers SET popularity = 'much' WHERE providerId = 1");
    query("UPDATE puzzles SET thumbnail = x'09FF' WHERE puzzleId = 1");
    query("UPDATE puzzles SET width = 100000 WHERE puzzleId = 2");
    query("UPDATE puzzles SET title = x'00' WHERE puzzleId = 3");
    // Row 4 still loads: its constructor name is empty, as provider 1 is skipped, and it lands in
    // the group without a date, as publishDate is NULL.
    query("UPDATE puzzles SET puzzleProviderID = 1, publishDate = NULL WHERE puzzleId = 4");
    const auto damaged = query("SELECT * FROM puzzles, providers").rows;
    restart();

    puzzles().resort();
    EXPECT_EQ(describeGroups(puzzles()), "[Wednesday, 01. March '23] 5 [] 4");
    EXPECT_EQ(puzzles().getExistantPuzzle(4)->sourceName(), "");
    EXPECT_EQ(describeGroups(providers()), "[Which constructors should be active?] [Rarely Played] Sound");
    // Skipping must neither delete nor repair anything; five puzzles times two providers still
    // give the same ten rows.
    EXPECT_EQ(query("SELECT * FROM puzzles, providers").rows, damaged);
}

TEST_F(Database, EachLanguageResumesItsGameOrAsksForUpdates)
{
    OptionsDialog::theOptionsObject().setUserName("Grace");
    addPuzzleIn("EN", 1);
    addPuzzleIn("IT", 2);
    addPuzzleIn("ES", 3);
    // Puzzle 2 belongs to IT, so that language resumes its game while ES and EN ask for updates.
    // DE has no puzzle and causes no call.
    KeyValueStore("ingamepuzzle").setValue("state", 2);
    clock.advance(36 * hour);
    restart();
    EXPECT_EQ(app.calls.join(", "), "writeSubscribers, updateContent 1, resortPuzzleList, updatePuzzles ES, "
                                    "resortPuzzleList, startGame 2, resortPuzzleList, updatePuzzles EN");

    // Exactly 36 hours bring no rating dialog, but one millisecond more does. Once the answer is
    // recorded, the count falls to 0.
    clock.advance(1);
    restart();
    EXPECT_EQ(app.calls.count("showStoreRatingsDialog"), 2);
    OptionsDialog::theOptionsObject().setAppRated(AOptionsObject::ratingAnswered);
    restart();
    EXPECT_EQ(app.calls.count("showStoreRatingsDialog"), 0);
}

TEST_F(Database, ADownloadThatOvertakesTheLoadKeepsTheProgress)
{
    addPuzzleIn("EN", 1)->setTime(90);
    close();
    open();
    // The listener runs inside load(), once the providers are there, and adds puzzle 1 as if it
    // had just been downloaded. The stored time of 90 has to win, both in the object and in the
    // row.
    const Subscription early = providers().listen(ProviderHandler::providersLoaded, [&] { addPuzzleIn("EN", 1); });
    load();

    ASSERT_EQ(puzzles().getAllLoadedPuzzles().size(), 1u);
    EXPECT_EQ(puzzles().getExistantPuzzle(1)->_time(), 90);
    EXPECT_EQ(column("SELECT _time FROM puzzles"), QStringList{"90"});
}

TEST_F(Database, EachLanguageKeepsItsOwnWatermark)
{
    // Of these two values only the first outlives a restart: lastUpdate() returns it for DE alone,
    // while lastDownloadRecent() is back at -1.
    puzzles("DE").updateDownloadDate(startTime);
    puzzles("DE").setLastRecent(startTime);
    restart();
    EXPECT_EQ(puzzles("DE").lastUpdate(), startTime);
    EXPECT_EQ(puzzles("EN").lastUpdate(), 0);
    EXPECT_EQ(puzzles("DE").lastDownloadRecent(), -1);
}

} // namespace
} // namespace dozu
