/*
 * Fills a store with constructors, sorts and presets them through the provider list, and compares
 * the list, rendered as one line of text, with a literal. Presets are checked against the database
 * instead, by reading the names that are still marked active. Pictures take a longer path: a load
 * is asked for, the event loop settles, the test plays the backend's answer, and the loop settles
 * again while announcements are counted. A restart in between shows what was really stored,
 * because the objects in memory are then built anew.
 */
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Random.h"
#include "support/stores/StoreDriver.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace dozu {
namespace {

using enum SortDirection;

class Constructors : public testing::Test, protected StoreDriver {
protected:
    /// They get the ids 1, 2, 3 and so on; unless they say otherwise they are English and named "A", "B", "C".
    void add(std::vector<ProviderFields> all)
    {
        for (ProviderFields& fields : all) {
            // A default QString is null while an explicit "" is not, so a test can still ask for
            // an empty name. The letter is taken before the count rises, so id 1 goes with "A".
            if (fields.denotation.isNull())
                fields.denotation = QChar('A' + m_count);
            if (fields.languages.isEmpty())
                fields.languages = "EN";
            fields.id = ++m_count;
            addProvider(std::move(fields));
        }
    }

    /// Without the top header.
    std::string sorted(ProviderSorting sorting, SortDirection direction = DESC)
    {
        providers().setSortingType(sorting);
        providers().setSorting(direction);
        // The sorting type and direction must be set first, since the resort is what rebuilds the
        // rows that are read below.
        providers().resort("EN");

        QSet<double> ids;
        // Rows count from 1 here, whereas the row numbers in the letter index count from 0.
        for (int no = 1; no <= providers().rowsActList(); ++no) {
            if (const auto header = providers().getListItem(no).as<ACategoryObject>()) {
                EXPECT_FALSE(ids.contains(header->id)) << "Two headers have the id " << header->id;
                ids.insert(header->id);
            }
        }
        // Every sorting except the alphabetical one must open with this header. It is checked once
        // here and cut out, so that the literals in the tests hold just the groups.
        const QString topHeader = "[Which constructors should be active?] ";
        QString groups = describeGroups(providers());
        EXPECT_EQ(groups.startsWith(topHeader), sorting != ProviderSorting::Alphabet);
        return groups.remove(topHeader).toStdString();
    }

    std::string activeAfter(ActivationPreset preset)
    {
        providers().select(preset);
        // The query does not filter by language, so constructors that the current list leaves out
        // show up as well when they are active.
        return column("SELECT denotation FROM providers WHERE isActive").join("").toStdString();
    }

    /// Counts the announcements of the picture until everything has settled.
    int loadPicture(
        double id, const std::function<void()>& backendAnswers = [] {})
    {
        int announcements = 0;
        const auto provider = providers().getProvider(id);
        // Subscribing before the load means that an announcement made during the call itself is
        // counted too.
        const Subscription listening = provider->listen(RecordEvent::savedStateReload, [&] { ++announcements; });
        providers().loadPuzzlePicture(provider);
        // The first settling lets the request get as far as the backend. Without it, an answer
        // played by the test could arrive before anything waits for it.
        EventLoop::settle();
        backendAnswers();
        EventLoop::settle();
        return announcements;
    }

private:
    int m_count = 0;
};

TEST_F(Constructors, PopularityIsRelativeToTheBestOfTheLanguage)
{
    // The best English constructor is D with 200, so C has 84%, B 17% and A 16%, and the line
    // between the two lower groups falls between the last two. F's 9000 would push all of them
    // down if constructors of other languages counted. An unset popularity joins the lowest group.
    add({{.popularity = 32},
         {.popularity = 34},
         {.popularity = 168},
         {.popularity = 200, .languages = "DE EN"},
         {.popularity = unset},
         {.popularity = 9000, .languages = "DE"}});
    EXPECT_EQ(sorted(ProviderSorting::Popularity), "[The Most Popular] C D [Sometimes Played] B [Rarely Played] A E");
    EXPECT_EQ(sorted(ProviderSorting::Popularity, ASC),
              "[Rarely Played] A E [Sometimes Played] B [The Most Popular] C D");
    EXPECT_EQ(providers().numberProvidersAct(), 5);
}

TEST_F(Constructors, CompletionStaysWithinItsLabels)
{
    // Only the first element spells out its type; the braced ones take pair<double, double> from
    // it. 19 of 200 is 9.5% and lands in 10-20%, so the share is rounded first. 9 of 4 would be
    // 225% and is held at 100%. Nothing played, or an unset count, gives no information, while 0
    // of 7 is a real 0%.
    for (const auto& [finished, played] : {std::pair(19.0, 200.0), {0, 0}, {9, 4}, {4, 4}, {0, 7}, {3, unset}})
        add({{.noPuzzlesPlayedWeekly = played, .noPuzzlesFinishedWeekly = finished}});
    EXPECT_EQ(sorted(ProviderSorting::CompletionRate), "[No Information] B F [100%] C D [10-20%] A [0-10%] E");
}

TEST_F(Constructors, UnratedOnesComeBeforeTheBest)
{
    // The rating behaves as a sum to be divided by the number of ratings: A has 9 / 2 = 4.5, which
    // rounds into the 5 stars but stands behind B's 5 / 1. Turning the direction reverses the
    // groups and leaves the order inside them alone.
    add({{.averageRating = 9, .noRatings = 2},
         {.averageRating = 5, .noRatings = 1},
         {.noRatings = 0},
         {.averageRating = 1, .noRatings = 1},
         {}});
    EXPECT_EQ(sorted(ProviderSorting::Rating), "[Not yet rated] C E [5 Stars] B A [1 Star] D");
    EXPECT_EQ(sorted(ProviderSorting::Rating, ASC), "[1 Star] D [5 Stars] B A [Not yet rated] C E");
}

TEST_F(Constructors, PublicationsOfOneDayShareAGroup)
{
    // A comes before C although C is a second newer, so within a day the time does not matter.
    // Zero and unset both count as no publication.
    add({{.lastPublication = startTime - 2},
         {.lastPublication = 0},
         {.lastPublication = startTime - 1},
         {},
         {.lastPublication = startTime - day}});
    EXPECT_EQ(sorted(ProviderSorting::LastPublication), "[Today] A C [Yesterday] E [No Publication] B D");
}

TEST_F(Constructors, TheLetterIndexRunsFromAToZInBothDirections)
{
    ScreenMetrics::isHD = true;
    add({{.denotation = "ben"}, {.denotation = "Zoe"}, {.denotation = "Bob"}, {.denotation = "Ada"}});
    // Descending is the direction that reads from A to Z. Inside a letter the capital comes first
    // in both directions, so Bob precedes ben.
    EXPECT_EQ(sorted(ProviderSorting::Alphabet), "[A] Ada [B] Bob ben [Z] Zoe");
    EXPECT_EQ(sorted(ProviderSorting::Alphabet, ASC), "[Z] Zoe [B] Bob ben [A] Ada");
    // Each entry holds the header's row from 0 and then the position of the first name when
    // headers are not counted. In Z to A order the rows are [Z] Zoe [B] Bob ben [A] Ada, so A has
    // its header in row 5 and its name at position 3.
    EXPECT_EQ(providers().alphabetLeiste(), (LetterIndex{{"A", 5, 3}, {"B", 2, 1}, {"Z", 0, 0}}));
    EXPECT_EQ(providers().rowsActList2(), 4);
}

TEST_F(Constructors, PresetsChooseTheBestAndOneMore)
{
    // Of five constructors, 10%, 25% and 75% are 0.5, 1.25 and 3.75; cut to whole numbers and
    // raised by one they give 1, 2 and 4. C and D tie at 40, and C is taken first. The rating sums
    // run opposite to the popularity, so the same presets choose others once the list is sorted by
    // rating.
    for (const double popularity : {10, 50, 40, 40, 20})
        add({{.averageRating = 100 - popularity, .noRatings = 20, .popularity = popularity}});
    sorted(ProviderSorting::Popularity);
    EXPECT_EQ(activeAfter(ActivationPreset::Best10), "B");
    EXPECT_EQ(activeAfter(ActivationPreset::Best25), "BC");
    EXPECT_EQ(activeAfter(ActivationPreset::Best75), "BCDE");
    sorted(ProviderSorting::Rating, ASC);
    // The best are A with 90 / 20 = 4.5 and E with 4, even though the list shows the lowest
    // ratings first.
    EXPECT_EQ(activeAfter(ActivationPreset::Best25), "AE");
    EXPECT_EQ(providers().getInactiveProvidersString(), "2ü3ü4");
    sorted(ProviderSorting::Alphabet);
    // An alphabetical list has no best ones, so the preset leaves the previous choice as it was.
    EXPECT_EQ(activeAfter(ActivationPreset::Best75), "AE");

    Random::seed(3);
    std::string drawn;
    for (const char name : std::string("ABCDE"))
        drawn += Random::next() < 0.5 ? "" : std::string(1, name);
    // Seeding again makes the preset draw the same numbers as the loop above: one for each
    // constructor in order, which stays active from 0.5 upwards.
    Random::seed(3);
    EXPECT_EQ(activeAfter(ActivationPreset::Randomly), drawn);
    EXPECT_EQ(activeAfter(ActivationPreset::ActivateAll), "ABCDE");
    EXPECT_EQ(providers().getInactiveProvidersString(), "");
}

TEST_F(Constructors, HiddenOnesKeepTheirStateAndStayCounted)
{
    add({{}, {}, {.languages = "DE"}});
    sorted(ProviderSorting::Alphabet);
    providers().getListItem(1).as<ACategoryObject>()->isCollapsed = true;
    EXPECT_EQ(sorted(ProviderSorting::Alphabet), "[A +1] [B] B");

    // B alone is switched off: A is hidden under its collapsed letter and C belongs to another
    // language. A still counts as active in the next line.
    EXPECT_EQ(activeAfter(ActivationPreset::DeactivateAll), "AC");
    EXPECT_EQ(providers().numberActiveProvidersAct(), 1);
    // This moves the counter by the given amount and has the app refresh its bars; no constructor
    // is touched.
    providers().changeActiveNo(1);
    EXPECT_EQ(providers().numberActiveProvidersAct(), 2);
    EXPECT_EQ(app.calls.back(), "refreshListBars");
}

TEST_F(Constructors, TheProfileAndTheSelectionFollowTheListScreen)
{
    add({{.languages = "DE IT"}});
    app.profile = providers().getProvider(1);
    app.profile->setSecondSelect(true);
    providers().resortProfile();
    EXPECT_EQ(describeRows([&](int no) { return providers().getListItem(no); }).join(' '),
              "[Basic Information] A [Statistics] A [Notice] notice 8868 notice 8869");

    // The selected constructor is offered only while its languages include the app's, so it
    // appears once the app changes to IT.
    EXPECT_EQ(providers().getSelectedProvider(), nullptr);
    app.language = "IT";
    EXPECT_EQ(providers().getSelectedProvider(), app.profile);
}

TEST_F(Constructors, APackagedPictureIsFetchedOnce)
{
    add({{.pictureId = 99}, {.pictureId = 99}});
    // Both constructors share picture 99, which comes with the app. Each gets its own
    // announcement, but the file is fetched once.
    EXPECT_EQ(loadPicture(1) + loadPicture(2), 2);
    EXPECT_FALSE(providers().getProvider(2)->picture().isNull());
    EXPECT_EQ(app.calls.count("packagedPicture avatar99_"), 1);
}

QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The buffer need not be opened here, as QImage::save opens a closed device for writing
    // itself.
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

TEST_F(Constructors, AnOwnPictureIsDownloadedOnceAtATimeUntilASoundOneIsStored)
{
    add({{.pictureId = 100}});

    // Asked for again while it is on its way, it is asked for once; what comes for another constructor is not its.
    EXPECT_EQ(loadPicture(1, [&] { app.deliverAuthorImage(2, png({3, 2})); }), 0);
    EXPECT_EQ(loadPicture(1, [&] { app.deliverAuthorImage(1, "<html>Not found</html>"); }), 0);
    // A reply that is no picture is not asked for again in the same run, and a failed request is.
    EXPECT_EQ(loadPicture(1), 0);
    // Four loads so far have led to one request: the second joined the first, and the useless
    // reply rules out another until the restart.
    EXPECT_EQ(app.calls.count("loadAuthorImage 100"), 1);
    restart();
    EXPECT_EQ(loadPicture(1, [&] { app.failAuthorImage(1); }), 0);
    EXPECT_EQ(loadPicture(1, [&] { app.deliverAuthorImage(1, png({3, 2})); }), 1);
    // The restart also emptied the list of calls, so these two are the request that failed and the
    // one that followed it.
    EXPECT_EQ(app.calls.count("loadAuthorImage 100"), 2);
    // A PNG begins with the byte 89, so the stored data is not simply the download as it came.
    EXPECT_EQ(column("SELECT hex(substr(data, 1, 1)) FROM authorPicture"), QStringList{"0C"});

    restart();
    EXPECT_EQ(loadPicture(1), 1);
    EXPECT_FALSE(providers().getProvider(1)->picture().isNull());
    // With the picture already in memory, a spoiled row must lead neither to an announcement nor
    // to a download.
    query("UPDATE authorPicture SET data = x'FF'");
    EXPECT_EQ(loadPicture(1), 0);
    EXPECT_EQ(app.calls.count("loadAuthorImage 100"), 0);
}

TEST_F(Constructors, APictureReachesItsConstructorAsLargeAsItIsShownWhetherDownloadedOrStored)
{
    const double scale = std::exchange(ScreenMetrics::newScale, 1.5);
    // The expected sizes fit a height of at most 300 and a width of at most the height. At that
    // height 1200x900 would be 400 wide and is held to 300, 600x1000 becomes 180 wide, and 3x2 is
    // not enlarged but loses a column.
    const std::pair<QSize, QSize> shown[] = {{{1200, 900}, {300, 300}}, {{600, 1000}, {180, 300}}, {{3, 2}, {2, 2}}};
    add({{.pictureId = 100}, {.pictureId = 101}, {.pictureId = 102}});
    const auto expectShown = [&] {
        for (int id = 1; const auto& [sent, expected] : shown) {
            const QImage& picture = providers().getProvider(id++)->picture();
            EXPECT_EQ(picture.size(), expected) << "sent as large as " << sent.width() << "x" << sent.height();
            EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
        }
    };
    // Asked for again while it is downloaded and while it is decoded, a picture is downloaded once.
    for (int id = 1; const auto& [sent, expected] : shown) {
        const QByteArray bytes = png(sent);
        const auto askAgain = [&] { providers().loadPuzzlePicture(providers().getProvider(id)); };
        EXPECT_EQ(loadPicture(id,
                              [&] {
                                  askAgain();
                                  app.deliverAuthorImage(id, bytes);
                                  askAgain();
                              }),
                  1);
        ++id;
    }
    EXPECT_EQ(app.calls.filter("loadAuthorImage").size(), std::size(shown));
    expectShown();
    restart();
    // Asked for again while it is read, a picture is read and decoded once.
    int announcements = 0;
    const auto first = providers().getProvider(1);
    const Subscription listening = first->listen(RecordEvent::savedStateReload, [&] { ++announcements; });
    providers().loadPuzzlePicture(first);
    providers().loadPuzzlePicture(first);
    EventLoop::settle();
    EXPECT_EQ(announcements, 1);
    for (int id = 2; id <= std::ssize(shown); ++id)
        EXPECT_EQ(loadPicture(id), 1);
    expectShown();
    // The scale is static and would otherwise carry over into the tests that follow.
    ScreenMetrics::newScale = scale;
}

TEST_F(Constructors, AStoreThatClosesWhileItsPicturesAreDecodedLeavesThemToTheNextStart)
{
    add({{.pictureId = 100}, {.pictureId = 101}});
    // An image this large keeps the decoder busy long enough for the store to close in the middle
    // of it.
    const QByteArray large = png({3000, 3000});
    for (const double id : {1, 2})
        providers().loadPuzzlePicture(providers().getProvider(id));
    EventLoop::settle();
    for (const double id : {1, 2})
        app.deliverAuthorImage(id, large);
    // One is decoded and the other waits its turn as the store goes.
    const auto first = providers().getProvider(1);
    // The pointer taken above keeps the constructor alive past the close, so a late result that
    // still reached it would be seen.
    close();
    EventLoop::settle();
    EXPECT_TRUE(first->picture().isNull());

    open();
    load();
    // Nothing was stored before the close, so the picture has to be delivered again.
    EXPECT_EQ(loadPicture(1, [&] { app.deliverAuthorImage(1, large); }), 1);
}

} // namespace
} // namespace dozu
