/*
 * Imports puzzle files from a temporary folder and checks the record, the request for its language
 * and the log. The fixture writes the bytes to disk and hands their URL to the importer, which
 * returns a record at once or nothing after a refusal. The language comes later: the record waits
 * in puzzlesInQueue with a null language until the backend settles, and then one event announces
 * the result. The tests therefore look at the record first and call announcements() afterwards.
 */
#include "games/dozudazodUruzez/import/PuzzleImporter.h"

#include "support/device/CapturedLog.h"
#include "support/stores/BackendDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace dozu {
namespace {

using sample::PuzFile;
using testing::ElementsAre;
using testing::IsEmpty;

class PuzzleImporterTest : public testing::Test {
protected:
    // The space, the # and the ü have to be escaped in a URL. An unescaped # would start the
    // fragment and cut the path short, so each import also tests that the importer decodes its
    // URL.
    QString path() const { return folder.filePath("my puzzle #1 ü"); }

    PuzzleImporter::Record import(const QByteArray& bytes, const QString& defaultLanguage = "EN")
    {
        writeFileAtomically(path(), bytes);
        return importer.importFile(QUrl::fromLocalFile(path()).toString(QUrl::FullyEncoded), defaultLanguage);
    }

    /// The language that the record has at each of its events.
    QStringList announcements(const APuzzleObject& puzzle)
    {
        QStringList languages;
        // An imported id is negative, so the event name has two hyphens in a row, as in
        // "puzzel--1678881600000-". The subscription has to outlive settle(), during which the
        // reply arrives.
        const Subscription listening =
            importer.listen("puzzel-" + numberText(puzzle.id()) + '-', [&] { languages << puzzle.language(); });
        backend.settle();
        return languages;
    }

    /// The lines that importing the file writes to the log.
    QStringList logOf(const QByteArray& bytes)
    {
        CapturedLog log;
        import(bytes);
        return log.take();
    }

    QString refusal(const QString& reason) const { return "Cannot import \"" + path() + "\" - " + reason; }

    QTemporaryDir folder;
    BackendDriver backend;
    PuzzleImporter importer{backend.client.connection()};
};

TEST_F(PuzzleImporterTest, MakesTheRecordAndAsksForItsLanguage)
{
    const auto puzzle = import(PuzFile().bytes(), "IT");

    ASSERT_TRUE(puzzle);
    // The id is the start time of the test clock with its sign turned.
    EXPECT_EQ(puzzle->id(), -1678881600000);
    EXPECT_EQ(puzzle->title() + '|' + puzzle->authorname() + '|' + puzzle->info(), "Farm|Ada Setter|Mind the gate.");
    EXPECT_EQ(QSize(puzzle->width(), puzzle->height()), QSize(4, 3));
    // There is one string per row, with 1 for a block: the grid CAT. has its block in the fourth
    // square of the first row.
    EXPECT_THAT(puzzle->thumbnail(), ElementsAre("0001", "0000", "0000"));
    EXPECT_EQ(puzzle->difficulty(), 0);
    EXPECT_EQ(puzzle->source(), ProviderHandler::importedProvider());
    EXPECT_TRUE(puzzle->imported() && puzzle->solutionIncluded() && puzzle->language().isNull());
    EXPECT_EQ(importer.puzzlesInQueue.at("puzzel--1678881600000-"), puzzle);

    // The server's answer EN wins over the default IT, which was sent along as def.
    EXPECT_THAT(announcements(*puzzle), ElementsAre("EN"));
    const dev::Request request = backend.server.requests("translate").at(0);
    EXPECT_THAT(request.parameterText.toStdString(), testing::HasSubstr("&cat=-1678881600000&term="));
    // The term is made of the across clues, with a space after each one, the last included.
    EXPECT_EQ(request.text("term"), "Mouser in the barn Iron & tin sources Left ");
    EXPECT_EQ(request.fields["def"] + request.fields["cat"], "IT-1678881600000");
}

TEST_F(PuzzleImporterTest, FillsInWhatTheFileLacksAndKeepsIdsApart)
{
    // A title of one letter counts as none, as does an author with nothing after "By". The single
    // NUL is an empty string of notes, which gives a null info.
    const auto first = import(PuzFile{.title = "X", .author = "By ", .tail = QByteArray(1, '\0')}.bytes());
    const auto second = import(PuzFile{.scrambleTag = 4, .author = "  by Bo "}.bytes());
    // The second import shares its clock time with the first and so needs another id. If it takes
    // the next lower one, a clock that moves on by 1 would give the third import that same id,
    // unless the importer looks at the ids in use.
    backend.store.clock.advance(1);
    const auto third = import(sample::fixture("farm.ipuz"));

    EXPECT_EQ(first->title() + '|' + first->authorname(), "No title|Unknown author");
    EXPECT_TRUE(first->info().isNull());
    EXPECT_EQ(second->authorname(), "by Bo");
    EXPECT_FALSE(second->solutionIncluded());
    EXPECT_EQ(QSet<double>({first->id(), second->id(), third->id()}).size(), 3);
}

TEST_F(PuzzleImporterTest, IsPublishedAtMidnightUtcOfTheLocalDate)
{
    const QByteArray zone = qgetenv("TZ");
    const auto restore = qScopeGuard([&] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
    // In a POSIX time zone the sign is reversed, so -13 means 13 hours ahead of UTC.
    qputenv("TZ", "AHEAD-13"); // Noon UTC of 15 March is 1 o'clock on 16 March here.

    // The start time is noon UTC, so the midnight that begins the next day is 12 hours later.
    EXPECT_EQ(import(PuzFile().bytes())->publishDate(), StoreDriver::startTime + 12 * StoreDriver::hour);
}

TEST_F(PuzzleImporterTest, EveryOutcomeOfTheRequestEndsWithOneLanguage)
{
    // A known code is put in upper case. An unknown or absent result gives NN, while "none", a
    // reply for another id and an unreadable reply fall back on the default ES.
    const std::vector<std::pair<QByteArray, QString>> replies{
        {"result=DE&cat=ID", "DE"},
        {"result=pt&cat=ID", "PT"},
        {"result=none&cat=ID", "ES"},
        {"result=nl&cat=ID", "NN"},
        {"cat=ID", "NN"},
        {"result=de&cat=-5", "ES"},
        {"<html>", "ES"},
        {"", "ES"},
    };
    double id = -StoreDriver::startTime;
    // The pair is copied because replace() changes the reply in place. The id goes down by one per
    // import, also for replies that do not mention it, since the clock stands still between them.
    for (auto [reply, language] : replies) {
        backend.server.answerWith("translate", reply.replace("ID", numberText(id--).toUtf8()), 1);
        EXPECT_THAT(announcements(*import(PuzFile().bytes(), "ES")), ElementsAre(language)) << reply.constData();
    }
    // With the server gone the request fails, and the default language is still announced once.
    backend.server.stop();
    EXPECT_THAT(announcements(*import(PuzFile().bytes(), "IT")), ElementsAre("IT"));
}

TEST_F(PuzzleImporterTest, ARefusedFileGetsOneLineInTheLogAndNothingElse)
{
    CapturedLog log;
    const std::vector<std::pair<QByteArray, QString>> files{
        {"", "it is no .puz, .jpz or .ipuz file"},
        {PuzFile().bytes().left(60), "it ends too early"},
        {PuzFile{.grid = {"AB", "CD"}}.bytes(), "it has fewer than three across clues"},
        {"<html/>", "it has no rectangular-puzzle element"},
        {QByteArray(largestPuzzleFile + 1, ' '), "it is too large for a puzzle"},
    };
    for (const auto& [bytes, reason] : files) {
        EXPECT_FALSE(import(bytes));
        EXPECT_THAT(log.take(), ElementsAre("Cannot import \"" + path() + "\" - " + reason));
        // A refused file stays on disk unchanged.
        EXPECT_EQ(readFile(path()), bytes);
    }
    // A folder cannot be read as a file. It is refused with one line too, whose wording is left
    // open here.
    EXPECT_FALSE(importer.importFile(QUrl::fromLocalFile(folder.path()).toString(), "EN"));
    EXPECT_EQ(log.take().size(), 1);

    backend.settle();
    EXPECT_TRUE(importer.puzzlesInQueue.empty());
    EXPECT_TRUE(backend.server.requests().empty());
}

TEST_F(PuzzleImporterTest, RefusesATextLongerThanAnyRealOne)
{
    using Texts = std::array<QByteArray, 3>;
    // Each function puts a title, an author and a clue into one format, so the three readers are
    // held to the same limits.
    const std::vector<std::function<QByteArray(const Texts&)>> formats{
        [](const Texts& texts) {
            PuzFile file{.title = texts[0], .author = texts[1]};
            file.clues.back() = texts[2];
            return file.bytes();
        },
        [](const Texts& texts) {
            return sample::edited("farm.jpz", {{">Farm<", '>' + texts[0] + '<'},
                                               {">By Ada Setter<", '>' + texts[1] + '<'},
                                               {">Left<", '>' + texts[2] + '<'}});
        },
        [](const Texts& texts) {
            return sample::edited(
                "farm.ipuz",
                {{"<b>Farm</b>", texts[0]}, {"By Ada Setter", texts[1]}, {R"("Left")", '"' + texts[2] + '"'}});
        },
    };
    // Exactly 5000 characters pass and 5001 are refused, which pins the limit to "more than".
    const QByteArray longest(ParsedPuzzle::longestText, 'x');
    const QByteArray tooLong = longest + 'x';
    for (const auto& file : formats) {
        EXPECT_THAT(logOf(file({longest, longest, longest})), IsEmpty());
        EXPECT_THAT(logOf(file({tooLong, "Bo", "Left"})),
                    ElementsAre(refusal("it has a title of more than 5000 characters")));
        EXPECT_THAT(logOf(file({"Farm", tooLong, "Left"})),
                    ElementsAre(refusal("it has an author of more than 5000 characters")));
        EXPECT_THAT(logOf(file({"Farm", "Bo", tooLong})),
                    ElementsAre(refusal("it has a clue of more than 5000 characters")));
    }
    EXPECT_THAT(logOf(PuzFile{.tail = longest + '\0'}.bytes()), IsEmpty());
    EXPECT_THAT(logOf(PuzFile{.tail = tooLong + '\0'}.bytes()),
                ElementsAre(refusal("it has notes of more than 5000 characters")));

    // Words of two letters, each with a clue as long as may be.
    const auto ladder = [&](int rungs) {
        return PuzFile{.grid = QByteArrayList(rungs, "AB"), .clues = QByteArrayList(rungs + 2, longest)}.bytes();
    };
    // 197 rungs give 199 clues, or 995000 characters, which leaves room for the title and the
    // other texts. 198 rungs give 200 clues, exactly 1000000, and the other texts push the sum
    // over the limit.
    EXPECT_THAT(logOf(ladder(197)), IsEmpty());
    EXPECT_THAT(logOf(ladder(198)), ElementsAre(refusal("it has more than 1000000 characters of text")));
}

} // namespace
} // namespace dozu
