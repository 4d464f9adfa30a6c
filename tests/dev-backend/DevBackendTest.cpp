/*
 * Talks to a development backend over HTTP and reads most replies with the app's own decoders.
 * Some tests cover its ordinary work: refusals, filters, ratings and language guesses. The others
 * order a fault from the server, such as a drip, a cut, a flood or a spoilt puzzle. These take the
 * true reply first, because the fault applies to the next reply for that endpoint, and then
 * compare the two. Several ask once more to see that the fault is gone.
 */
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "games/dozudazodUruzez/backend/protocol/Replies.h"
#include "support/stores/BackendDriver.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace dozu {
namespace {

using testing::ElementsAre;

class DevBackendTest : public testing::Test, public BackendDriver {
protected:
    // Seals and sends the request, then lets the event loop settle, so that the reply is there on
    // return. If none has come by then, the result is a default HttpReply. The wrong code and key
    // of the refusal test come in through the last two parameters.
    HttpReply post(const BackendRequest& request, const char* accessCode = "dev1", const char* key = "devkey01")
    {
        HttpClient http;
        HttpReply answer;
        // Held until the loop has settled, since the callback writes into a local variable of this
        // method.
        const Subscription waiting =
            http.post({server.url().resolved(request.path()), request.seal(accessCode, key, 0),
                       endpoint::largestReplyTo(request.path().toStdString(), request.has("puzzleId"))},
                      [&](HttpReply reply) { answer = std::move(reply); });
        EventLoop::settle();
        return answer;
    }

    /// The XML of the first puzzle of a batch.
    QString firstPuzzleXml()
    {
        const QByteArray body =
            post(BackendRequest(endpoint::puzzles).add("language", "EN").add("puzzlesIds", "101ü102")).body;
        const FormReply answer(body);
        EXPECT_EQ(answer.text("puzzle1id"), "102");
        return answer.unescaped("puzzle0xml");
    }

    /// The English catalogue, with filters that let everything pass except for the given one.
    std::vector<double> catalogue(const char* filter, const QString& value)
    {
        // The filter is added after those of catalogueRequest(). One that is already there, such
        // as stampEnd, is thus given twice, and the tests rely on the later value.
        return reply::decodeCatalogue(post(catalogueRequest().add(filter, value)).body).ids;
    }

    static BackendRequest catalogueRequest()
    {
        return BackendRequest(endpoint::catalogue)
            .add("language", "EN")
            .add("stampEnd", Clock::now())
            .add("unratedPuzzles", "1")
            .add("types", "1ü1ü1")
            .add("difficulties", "1ü1ü1ü1ü1ü1ü1ü1");
    }

    /// The value under `key` as it came, still encoded.
    static QByteArray rawValue(const QByteArray& body, const QByteArray& key)
    {
        // The 2 stands for the & and the = around the key: in x=1&ab=7 the match is at 3, and the
        // value starts at 3 + 2 + 2 = 7. The key has to be in the body.
        const qsizetype start = body.indexOf('&' + key + '=') + key.size() + 2;
        const qsizetype end = body.indexOf('&', start);
        // The last field has no & after it, so a length of -1 takes all that is left. A reply that
        // was cut short ends in such a field.
        return body.mid(start, end < 0 ? -1 : end - start);
    }
};

TEST_F(DevBackendTest, RefusesAWrongAccessCodeKeyOrPathAndAPortInUse)
{
    EXPECT_FALSE(post(BackendRequest(endpoint::providers)).error);
    EXPECT_TRUE(post(BackendRequest(endpoint::providers), "dev2").error);
    EXPECT_TRUE(post(BackendRequest(endpoint::providers), "dev1", "otherkey").error);
    EXPECT_TRUE(post(BackendRequest("nowhere")).error);
    // The fixture's own server holds the port already, so the second one must fail while it is
    // being constructed.
    EXPECT_THROW(dev::DevBackend({.port = server.url().port()}), std::runtime_error);
}

TEST_F(DevBackendTest, TheCatalogueHonoursEachFilter)
{
    const auto daysAgo = [](int days) { return numberText(Clock::now() - days * StoreDriver::day); };
    EXPECT_THAT(catalogue("stampBegin", daysAgo(2)), ElementsAre(101, 105));
    EXPECT_THAT(catalogue("stampEnd", daysAgo(7)), ElementsAre(107, 104));
    EXPECT_THAT(catalogue("providers", "1ü2"), ElementsAre(107, 106));
    EXPECT_THAT(catalogue("minimumRating", "4.4"), ElementsAre(101, 105));
    // Only 105 is missing here out of 101 to 108. ElementsAre also checks the order, so these
    // lists pin down how the catalogue is sorted.
    EXPECT_THAT(catalogue("unratedPuzzles", "0"), ElementsAre(107, 104, 106, 102, 108, 103, 101));
    EXPECT_THAT(catalogue("minimumCompletion", "0.85"), ElementsAre(103, 105));
    EXPECT_THAT(catalogue("types", "1ü0ü1"), ElementsAre(106, 108));
    EXPECT_THAT(catalogue("difficulties", "0ü1ü0ü0ü0ü0ü0ü1"), ElementsAre(106, 105));
    // Here 106 comes before 107, while the lists above that hold both have 107 first: this filter
    // changes the order as well.
    EXPECT_THAT(catalogue("providerBest", "3"), ElementsAre(106, 107));
}

TEST_F(DevBackendTest, RemembersAUsersLastRatingAndTakesLongListsOfIds)
{
    // The loop settles after each rating, so the two arrive one after the other and the second can
    // replace the first. Below, one star therefore counts 0 and two stars count 1.
    for (const double stars : {1, 2}) {
        client.writeRating(stars, 105);
        settle();
    }
    // The unknown ids come first and fill at least 12,000 characters with digits alone. The entry
    // at index 0 can belong to 105 only if the server reads the list to its end and gives no
    // entries for the ids that it does not know.
    std::vector<double> ids(2000, 999999);
    ids.push_back(105);
    const HttpReply answer = post(BackendRequest(endpoint::puzzleStatistics).addPlainField("puzzlesIds", joinIds(ids)));
    EXPECT_THAT(reply::decodePuzzleStatistics(answer.body).entries.at(0).stars, ElementsAre(0, 1, 0, 1, 2));
}

TEST_F(DevBackendTest, DripsAReplyUntilItRecovers)
{
    // A batch of some 27 kB, which would drip for three quarters of an hour.
    const auto batch = BackendRequest(endpoint::puzzles).add("language", "EN").add("puzzlesIds", "101ü102ü103ü104");
    const QByteArray trueBody = post(batch).body;
    // One pause goes by for each byte. If the whole drip took less than this, the reply could end
    // by itself, and its arrival would not show that recover() had worked.
    ASSERT_GT(trueBody.size() * dev::DevBackend::dripPause, std::chrono::minutes(30));
    server.drip(endpoint::puzzles, 1);
    HttpClient http;
    // Does without post(), which would hand back a default reply once the loop settles. The
    // optional tells a reply that has not come from one that came empty.
    std::optional<HttpReply> answer;
    const Subscription waiting = http.post(
        {server.url().resolved(batch.path()), batch.seal("dev1", "devkey01", 0), endpoint::replyLimit::puzzles},
        [&](HttpReply reply) { answer = std::move(reply); });
    ASSERT_TRUE(EventLoop::runUntil([&] { return !server.drippingReplies().empty(); }));
    // The server has started on the reply by now, so five pauses without an answer show that it is
    // dripping and not merely late. The false result is the one wanted.
    EXPECT_FALSE(EventLoop::runUntil([&] { return answer.has_value(); }, 5 * dev::DevBackend::dripPause));
    EXPECT_EQ(server.drippingReplies(), std::set{0});

    // The rest comes at once: within half a second beside a full run of the tests, and within the minute that the
    // loop waits, however loaded the machine.
    server.recover();
    ASSERT_TRUE(EventLoop::runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->body.size(), trueBody.size());
    EXPECT_EQ(rawValue(answer->body, "puzzle3xml"), rawValue(trueBody, "puzzle3xml"));
    EXPECT_TRUE(EventLoop::runUntil([&] { return server.drippingReplies().empty(); }));
}

TEST_F(DevBackendTest, ThrottlesAReplyToASteadyRate)
{
    const auto batch = BackendRequest(endpoint::puzzles).add("language", "EN").add("puzzlesIds", "101ü102ü103ü104");
    const QByteArray trueBody = post(batch).body;
    // Twice the body's size for each second makes the reply last half a second, however large the
    // puzzles are.
    const auto bytesPerSecond = static_cast<int>(trueBody.size() * 2);
    server.throttle(endpoint::puzzles, bytesPerSecond, 1);
    QElapsedTimer took;
    took.start();
    const QByteArray throttled = post(batch).body;
    EXPECT_EQ(throttled.size(), trueBody.size());
    EXPECT_EQ(rawValue(throttled, "puzzle3xml"), rawValue(trueBody, "puzzle3xml"));
    // The bound lies 100 ms under the expected 500, which leaves room for a part that is sent at
    // once.
    EXPECT_GT(took.elapsed(), 400) << "half a second at that rate";
    // That half second takes up to 630 ms beside a full run of the tests, and 890 ms on a machine loaded further;
    // a reply dripped a byte at a time would take three quarters of an hour.
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_TRUE(EventLoop::runUntil([&] { return server.drippingReplies().empty(); }));
}

/// Without a length, the client cannot tell a reply that the connection's end cut short from a whole one.
TEST_F(DevBackendTest, CutsABatchInsideItsMiddlePuzzleAndACatalogueAfterSomeIds)
{
    const auto batch = BackendRequest(endpoint::puzzles).add("language", "EN").add("puzzlesIds", "101ü102ü103ü104");
    const QByteArray wholeBatch = post(batch).body;
    server.cutShort(endpoint::puzzles, 1);
    const HttpReply cutBatch = post(batch);
    ASSERT_FALSE(cutBatch.error);
    EXPECT_TRUE(FormReply(cutBatch.body).has("provider1languages"));
    // The batch counts from 0, so puzzle2 is the third of four. The text after the last & is the
    // field that the cut fell into, and its first 11 characters are the key with its =.
    EXPECT_EQ(cutBatch.body.mid(cutBatch.body.lastIndexOf('&') + 1, 11), "puzzle2xml=") << "in the middle puzzle";
    const QByteArray cutXml = rawValue(cutBatch.body, "puzzle2xml");
    EXPECT_THAT(cutXml.size(), testing::AllOf(testing::Gt(0), testing::Lt(rawValue(wholeBatch, "puzzle2xml").size())));
    // Compared while still encoded, since the cut may fall inside an escape sequence.
    EXPECT_TRUE(rawValue(wholeBatch, "puzzle2xml").startsWith(cutXml));

    const BackendRequest request = catalogueRequest();
    const QByteArray wholeCatalogue = post(request).body;
    server.cutShort(endpoint::catalogue, 1);
    const HttpReply cutCatalogue = post(request);
    ASSERT_FALSE(cutCatalogue.error);
    // With the & put back, the cut body must still begin the whole one, which holds only if the
    // cut fell exactly between two fields.
    EXPECT_TRUE(wholeCatalogue.startsWith(cutCatalogue.body + '&')) << "after whole fields";
    const FormReply ids(cutCatalogue.body);
    EXPECT_EQ(ids.text("puzzlesFoundNo"), FormReply(wholeCatalogue).text("puzzlesFoundNo"));
    EXPECT_TRUE(ids.has("p0uzzle"));
    // The count still names the full number of puzzles, but the ids stop before half of it: with a
    // count of 8, p4uzzle must be missing.
    EXPECT_FALSE(ids.has(QString("p%1uzzle").arg(ids.text("puzzlesFoundNo").toInt() / 2)));
    EXPECT_EQ(post(request).body, wholeCatalogue) << "once only";
}

TEST_F(DevBackendTest, FloodsListsOfConstructorsAndCommentsWithValidEntriesUpToASize)
{
    constexpr qsizetype bytes = 256 << 10;
    constexpr qsizetype smallEntry = 100;
    // The initialisers below and the names in the loop both go by position, so a new member or
    // another order has to be matched in both places.
    struct List {
        BackendRequest request;
        const char* countKey;
        const char* entryKey;
        std::function<void()> flood;
        /// How many entries the app reads, which stops at its limit.
        std::function<std::size_t(const QByteArray&)> read;
        int mostRead;
    };
    const List lists[] = {
        {BackendRequest(endpoint::providers), "providersFoundNo", "provider%1id",
         [&] { server.floodWithConstructors(bytes, 1); },
         [](const QByteArray& body) { return reply::decodeProviders(body).size(); }, endpoint::entryLimit::providers},
        {BackendRequest(endpoint::readComments).add("puzzleId", 101), "cant", "comment%1",
         [&] { server.floodWithComments(bytes, 1); },
         [](const QByteArray& body) { return reply::decodeComments(body).comments.size(); },
         endpoint::entryLimit::comments},
    };
    for (const auto& [request, countKey, entryKey, flood, read, mostRead] : lists) {
        SCOPED_TRACE(request.path().toStdString());
        const FormReply trueList(post(request).body);
        const int trueCount = trueList.text(countKey).toInt();
        ASSERT_GT(trueCount, 0);
        flood();
        const QByteArray body = post(request).body;
        EXPECT_LE(body.size(), bytes);
        // The flood must fill the size nearly to the brim: with 262,144 bytes allowed, the body
        // has to exceed 261,844.
        EXPECT_GT(body.size(), bytes - 3 * smallEntry);
        const FormReply flooded(body);
        const int count = flooded.text(countKey).toInt();
        // The entries average less than 100 bytes, since more than 2621 of them fit.
        EXPECT_GT(count, bytes / smallEntry);
        // Entries are numbered from 0, so the last is count - 1 and the one at count must not
        // exist. The count key thus agrees with the entries that were sent.
        EXPECT_TRUE(flooded.has(QString(entryKey).arg(count - 1)));
        EXPECT_FALSE(flooded.has(QString(entryKey).arg(count)));
        // The decoder stops at its limit, so a longer list gives exactly that many. A smaller
        // number would mean that it refused an entry.
        EXPECT_EQ(read(body), std::min(count, mostRead)) << "each entry valid";
        const QString firstTrue = QString(entryKey).arg(0);
        EXPECT_EQ(flooded.text(firstTrue), trueList.text(firstTrue)) << "the true entries first";
        EXPECT_EQ(FormReply(post(request).body).text(countKey).toInt(), trueCount) << "once only";
    }
}

TEST_F(DevBackendTest, FloodsACatalogueWithTinyFieldsAfterTheTrueOnes)
{
    constexpr qsizetype fewMegabytes = 3 << 20;
    const std::vector<double> trueIds = catalogue("providerBest", "3");
    server.flood(endpoint::catalogue, 1);
    // Leaves out the filters that catalogue() sends along. As those let everything pass, the ids
    // of both requests can be compared.
    const auto request = BackendRequest(endpoint::catalogue).add("language", "EN").add("providerBest", 3);
    const QByteArray flooded = post(request).body;
    EXPECT_GE(flooded.size(), fewMegabytes);
    // Keeps the flood between 3 and 6 MB, so that the app's decoder gets a large body but a
    // bounded one.
    EXPECT_LT(flooded.size(), 2 * fewMegabytes);
    EXPECT_EQ(reply::decodeCatalogue(flooded).ids, trueIds);
    EXPECT_EQ(catalogue("providerBest", "3"), trueIds) << "once only";
}

TEST_F(DevBackendTest, SpoilsThePuzzlesOfABatchSoThatTheyParseButCannotBePlayed)
{
    constexpr std::ptrdiff_t deep = 10'000;
    // Returns the document itself, because pugixml's nodes are mere handles into it and must not
    // outlive it. The doctype option keeps that node in the tree, which pugixml skips by default.
    const auto parsed = [](const QString& xml) {
        auto document = std::make_unique<pugi::xml_document>();
        const std::string text = xml.toStdString();
        EXPECT_TRUE(document->load_string(text.c_str(), pugi::parse_default | pugi::parse_doctype))
            << text.substr(0, 200);
        return document;
    };
    // Walks down the first children in a loop, since recursion would go 10,000 calls deep here.
    // For a root with one element that holds text, the depth is 2.
    const auto depthOf = [](pugi::xml_node node) {
        std::ptrdiff_t depth = 0;
        for (; node.first_child(); node = node.first_child())
            ++depth;
        return depth;
    };
    const QString trueXml = firstPuzzleXml();
    const auto trueDocument = parsed(trueXml);
    const pugi::xml_node trueRoot = trueDocument->document_element();

    server.sendUnplayable(dev::Unplayable::DeeplyNested, endpoint::puzzles, 1);
    EXPECT_GE(depthOf(parsed(firstPuzzleXml())->document_element()), deep);

    server.sendUnplayable(dev::Unplayable::EntityBomb, endpoint::puzzles, 1);
    const QString bomb = firstPuzzleXml();
    // Each use of e9 stands for ten of e8. The document still parses below, because pugixml does
    // not expand entities that a document declares.
    EXPECT_THAT(bomb.toStdString(), testing::ContainsRegex("<!ENTITY e9 \"(&e8;){10}\">"));
    EXPECT_THAT(bomb.toStdString(), testing::HasSubstr("&e9;"));
    EXPECT_STREQ(parsed(bomb)->document_element().name(), trueRoot.name());

    server.sendUnplayable(dev::Unplayable::OtherRoot, endpoint::puzzles, 1);
    const auto otherRoot = parsed(firstPuzzleXml());
    EXPECT_STRNE(otherRoot->document_element().name(), trueRoot.name());
    // An equal depth shows that the content is still there under the other name.
    EXPECT_EQ(depthOf(otherRoot->document_element()), depthOf(trueRoot));

    server.sendUnplayable(dev::Unplayable::WrongSize, endpoint::puzzles, 1);
    // Kept in a variable, as the node taken from it is used over several statements.
    const auto wrongSizeDocument = parsed(firstPuzzleXml());
    const pugi::xml_node wrongSize = wrongSizeDocument->document_element();
    EXPECT_EQ(wrongSize.attribute("width").as_int(), 2);
    EXPECT_EQ(wrongSize.attribute("height").as_int(), 2);
    EXPECT_GT(trueRoot.attribute("width").as_int(), 2);

    EXPECT_EQ(firstPuzzleXml(), trueXml) << "once each";
}

TEST_F(DevBackendTest, GuessesTheLanguageOfClues)
{
    // The last case has only words that give no language away, which must be answered with none
    // rather than a guess.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Shape of an orbit Opener with a twist "},
        {"de", "Stadt an der Donau Gefäß für Blumen "},
        {"es", "Tiene dientes y no muerde Rompen en el mar "},
        {"it", "Si dice che porti consiglio È più piccolo "},
        {"pt", "Capital do Brasil Fruta com caroço "},
        {"fr", "Il est dans le pré Roi des animaux "},
        {"none", "Feline Canine Bovine "},
    };
    for (const auto& [language, term] : cases) {
        // The server must send cat back unchanged, here a negative number, so that a caller can
        // match the answer to its question.
        const FormReply answer(post(BackendRequest(endpoint::translate).add("cat", -17).addEscaped("term", term)).body);
        EXPECT_EQ(answer.unescaped("result"), language) << term;
        EXPECT_EQ(answer.unescaped("cat"), "-17");
    }
}

} // namespace
} // namespace dozu
