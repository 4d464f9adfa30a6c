/*
 * Checks the text of the requests that the backend client sends, and what it keeps and announces
 * when replies come back. The request tests call the client and compare sent() with the expected
 * path and parameters; the reply tests register event names with note() and compare them with what
 * settle() returns. Options, store and screens feed the parameters, so a value set in a test stays
 * in force for its later requests.
 */
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "support/stores/BackendDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

class BackendHandlerTest : public testing::Test, public BackendDriver {
protected:
    BackendHandlerTest()
    {
        options.setUserIDTemp("device7");
        // The name holds a non-ASCII letter, spaces, an ampersand and an equals sign, so each
        // request carrying it also tests the escaping.
        options.setUserName("Zoë & Co=1");
    }

    /// The one request since the last call, as its path and what follows the access code.
    std::string sent()
    {
        // Pending work has to finish first, or a request still on its way would be missing here
        // and turn up in the next call.
        settle();
        QStringList requests;
        for (const dev::Request& request : server.requests())
            requests << request.path + QString(request.parameterText).replace("&pass=dev1", " ");
        // Clearing keeps each expectation to the calls since the last one; a stray second request
        // would show as an extra line.
        server.clearRequests();
        return requests.join('\n').toStdString();
    }

    AOptionsObject& options = OptionsDialog::theOptionsObject();
};

TEST_F(BackendHandlerTest, ReadsSendTheirParametersInOrder)
{
    server.answerWith(dev::DevBackend::anyPath, "language=EN");
    // Sent as providerID only when getProviders is called with true.
    screens.shownProvider = 4;
    client.getProviders();
    EXPECT_EQ(sent(), "getVeruzizidProviders ");
    client.getProviders(true);
    EXPECT_EQ(sent(), "getVeruzizidProviders &providerID=4");
    client.updateProviders();
    EXPECT_EQ(sent(), "getUpdateVeruzizidProviders ");

    options.setMinimumRating(3.5);
    options.setDownloadUnrated(false);
    options.setMinimumCompletionLevel(0.25);
    options.setTypes({0, 1, 1});
    options.setDifficulties({1, 1, 1, 1, 1, 1, 0, 0});
    const std::string window = "getDozudazodUruzezs &language=EN&stampBegin=5&stampEnd=1700000000000";
    const std::string filters =
        "&minimumRating=3.5&unratedPuzzles=0&minimumCompletion=0.25&types=0ü1ü1&difficulties=1ü1ü1ü1ü1ü1ü0ü0";
    // The end stamp must go out in full digits, 1700000000000, and not in exponent form.
    client.getNewPuzzles("EN", 5, 1.7e12);
    EXPECT_EQ(sent(), window + filters);
    // Inactive providers are listed by ID between the time window and the filters; with none, the
    // parameter is left out.
    for (const double id : {8, 9})
        store.addProvider(sample::providerFields(id, "Off"))->setIsActive(false);
    client.getNewPuzzles("EN", 5, 1.7e12);
    EXPECT_EQ(sent(), window + "&providers=8ü9" + filters);
    // The fourth argument, 3, becomes providerBest and replaces stamps, providers and filters. In
    // the language the &, = and % are escaped, while the space stays.
    client.getNewPuzzles("EN DE&x=%", 0, 1, 3);
    EXPECT_EQ(sent(), "getDozudazodUruzezs &language=EN DE%26x%3D%25&providerBest=3");

    client.loadSinglePuzzle("EN", 12);
    EXPECT_EQ(sent(), "getDozudazodUruzezs &language=EN&puzzleId=12");
    client.loadPuzzleUpdates("EN", {1, 2});
    EXPECT_EQ(sent(), "getNewUpdateDozudazodUruzezs &language=EN");
    client.loadAuthorImage("1001", 1);
    EXPECT_EQ(sent(), "getAuthorImage &authorID=1001");

    // Without a score of its own the puzzle asks with findScore=-1, and the flag true picks the
    // hiscorehint table over hiscorenohint.
    const auto unplayed = sample::puzzle(sample::puzzleFields(12));
    client.loadHighscore(*unplayed, true);
    EXPECT_EQ(sent(), "readscore &findScore=-1&theID=hiscorehint12&findIP=device7&name=Zo%C3%AB%20%26%20Co%3D1");
    client.loadComments(*unplayed);
    EXPECT_EQ(sent(), "readComment &puzzleId=12");
}

TEST_F(BackendHandlerTest, WritesSendTheirParametersInOrder)
{
    const std::string name = "&name=Zo%C3%AB%20%26%20Co%3D1";
    // Here the separator ü is escaped to %C3%BC, unlike in the lists of types and providers, where
    // it goes out as it is.
    client.writeHiscore(1446931, 12, false, "734ü3");
    EXPECT_EQ(sent(), "writeresults &userID=device7&score=1446931&theID=hiscorenohint12&ip=device7" + name +
                          "&timePlayed=734%C3%BC3");
    client.writeRating(4, 12);
    EXPECT_EQ(sent(), "writeRating &userID=device7&score=4&puzzleId=12");
    client.writePlaystat(12, true);
    EXPECT_EQ(sent(), "writeplaystat &userID=device7&puzzleId=12&finished=true");

    // An emptied user ID is sent as the word null, not as a blank value.
    options.setUserID({});
    client.writeComment("a&b=c", 12);
    EXPECT_EQ(sent(), "writeComment &userId=null" + name + "&comment=a%26b%3Dc&puzzleId=12");
    // Escaping & and = keeps the ID one value; otherwise its text would add a second puzzleId to
    // the request.
    options.setUserID("ü &puzzleId=1%");
    client.writeComment("Hi", 12);
    EXPECT_EQ(sent(), "writeComment &userId=ü %26puzzleId%3D1%25" + name + "&comment=Hi&puzzleId=12");

    PuzzleFields prize = sample::puzzleFields(12, {"ABC", "DEF"});
    prize.prizedraw = std::make_shared<APrizedrawObject>();
    prize.prizedraw->init({.id = 3});
    // The grid sent is the one on the board, not the puzzle's solution: the rows are joined to
    // "ABCD Ñ", with the blank square kept as %20 so that later letters hold their places.
    screens.board = {"ABC", "D Ñ"};
    options.setFullName("Ada L");
    options.setPhone("+44 1");
    options.setPostalAddress("1, Lane");
    options.setEmail("a@b.example");
    client.writePrizeDraw(*sample::puzzle(prize), 61);
    EXPECT_EQ(sent(), "writePrizedraw &userID=device7&prizedrawId=3&fullName=Ada%20L&phone=+44%201&postalAddress="
                      "1%2C%20Lane&email=a@b.example&time=61&puzzleId=12&theGrid=ABCD%20%C3%91");
}

TEST_F(BackendHandlerTest, SubscribersAreTheActiveConstructorsOfOneLanguageThatHasPuzzles)
{
    // The IDs run from 1 to 5 in the order of the languages. Of these, 2 is made inactive, 3 has a
    // language without puzzles and 4 has two languages, which leaves 1 and 5 once a puzzle is
    // stored.
    for (double id = 1; const char* languages : {"EN", "EN", "DE", "EN DE", "EN"}) {
        ProviderFields fields = sample::providerFields(id++, "Someone");
        fields.languages = languages;
        store.addProvider(fields);
    }
    store.providers().getProvider(2)->setIsActive(false);
    client.writeSubscribers();
    EXPECT_EQ(sent(), "writesubscribers &userID=device7&providers=");

    store.addPuzzle(sample::puzzleFields(12));
    client.writeSubscribers();
    EXPECT_EQ(sent(), "writesubscribers &userID=device7&providers=1ü5");
}

TEST_F(BackendHandlerTest, AWrittenScoreComesBackInItsTableAndAFailureRaisesScoreError)
{
    const auto played = sample::puzzle(sample::puzzleFields(101));
    note("scoreUpdatedhiscorenohint101");
    note("scoreError");
    // The better score goes first, so the later 5 must not displace it as the player's own row.
    for (const double score : {9000000, 5}) {
        client.writeHiscore(score, 101, false, "734ü3");
        settle();
    }
    client.loadHighscore(*played, false);
    EXPECT_EQ(settle(), QStringList("scoreUpdatedhiscorenohint101"));

    // One load meets a failed request and the other an unreadable reply; both must raise the same
    // event.
    server.fail(endpoint::readScores, 1);
    server.sendRubbish(endpoint::readScores, 1);
    client.loadHighscore(*played, false);
    client.loadHighscore(*played, false);
    EXPECT_EQ(settle(), QStringList(2, "scoreError"));

    // Read after the two failures, so it also shows that they leave the last good table in place.
    // Position counts from zero, and "734ü3" comes back as the separate fields 3 and 734.
    const HighScoreTable& table = client.scoreUpdated.at("hiscorenohint101");
    ASSERT_EQ(table.rows.size(), 10U);
    EXPECT_EQ(table.position, 0);
    EXPECT_EQ(table.ownRow, table.rows[0]);
    EXPECT_THAT(table.rows[0], testing::FieldsAre("Zoë & Co=1", 9000000, 3, 734, testing::Ge(StoreDriver::startTime)));
}

TEST_F(BackendHandlerTest, AWrittenCommentComesBackNumberedAndAFailureKeepsTheList)
{
    const auto played = sample::puzzle(sample::puzzleFields(301));
    note("commentsUpdatedü301");
    client.writeComment("100% fun + 5 € & more", 301);
    settle();
    client.loadComments(*played);
    EXPECT_EQ(settle(), QStringList("commentsUpdatedü301"));

    // An unreadable reply raises no event, and the comments loaded before it are still there
    // below.
    server.sendRubbish();
    client.loadComments(*played);
    EXPECT_EQ(settle(), QStringList());

    using testing::_;
    EXPECT_THAT(client.commentsOf(301),
                testing::ElementsAre(testing::FieldsAre("1. Begoña", _, _, "A Coruña", "¡Muchísimas gracias, Begoña!"),
                                     testing::FieldsAre("2. Zoë & Co=1", "100% fun + 5 € & more", _, _, "")));
    EXPECT_THAT(client.commentsOf(302), testing::IsEmpty());
}

TEST_F(BackendHandlerTest, APictureIsHandedOverOnceToItsOwnConstructor)
{
    note("authorImageLoaded");
    client.loadAuthorImage("1001", 1);
    // No picture comes for this author, so the two loads raise a single event. Pictures are
    // fetched by the second argument, not by the author ID.
    client.loadAuthorImage("404", 2);
    EXPECT_EQ(settle(), QStringList("authorImageLoaded"));
    EXPECT_EQ(client.getAuthorImage(2), std::nullopt);
    EXPECT_EQ(QImage::fromData(client.getAuthorImage(1).value()).size(), QSize(256, 256));
    // The first call took the picture out, so a caller has to keep what it gets.
    EXPECT_EQ(client.getAuthorImage(1), std::nullopt);
}

} // namespace
} // namespace dozu
