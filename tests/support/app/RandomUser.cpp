#include "support/app/RandomUser.h"

#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/dropin/DropinMenu.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogBoxButton.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementPuzzles.h"
#include "games/dozudazodUruzez/results/ResultsDialog.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"
#include "platform/display/Image.h"
#include "platform/overlay/InputField.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "support/app/DetailLists.h"
#include "support/app/KeyboardDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <typeinfo>

namespace dozu {
namespace {

constexpr double barHeight = 80;
constexpr double year = 365 * 24 * 3600 * 1000.0;
constexpr std::array typings{"the", ", ", "a@me.example", "ü&=%'\"", "\n", "1 Grid Lane, Crossington AB1 2CD"};
/// Longer than any turn of the event loop takes unless the app stands still, which on a device it must never do for
/// more than 100 ms. Judged by the turn's real time less the time in which the UI thread was ready to run but waited
/// for a processor: a machine that others load to the full stretches a turn no further, and a turn that waits, for a
/// sleep, a lock or a blocking read, stands the app still as much as one that works. The sanitizers make laying out a
/// list many times slower: taking in the thousand constructors that the app keeps at most and laying them out on their
/// list takes about 30 ms in the release build, up to 760 ms under the sanitizers with the optimisation of the long
/// runs, and in the unoptimised build of the suite up to 690 ms alone, 1,040 ms with the rest of the suite beside it
/// and 1,330 ms with ten random users beside the suite: others' load does not queue that work, but slows it, as they
/// share the processors' cores and caches. The budget of that build is three times the last.
#if __has_feature(address_sanitizer) && !defined(__OPTIMIZE__)
constexpr double longestTurnMilliseconds = 4000;
#elif __has_feature(address_sanitizer)
constexpr double longestTurnMilliseconds = 1000;
#else
constexpr double longestTurnMilliseconds = 250;
#endif
/// Of a turn, the time in which the UI thread waited: the sanitizers slow the app's work, but not its waiting, and the
/// software GPU draws on the UI thread, as its own work. But where the app waits for another program, as a frame that
/// it draws waits for the display server, others' load stretches the wait: with random users beside the suite a turn
/// waited up to 115 ms. Three times that, the budget catches a sleep of 400 ms put into the app, though not one of
/// 300 ms.
constexpr double longestWaitMilliseconds = 350;
/// Just within the limit on lists, as a flood of valid entries would come.
constexpr qsizetype floodBytes = endpoint::replyLimit::lists - 4096;

std::set<double> storedIds(const PuzzleHandler& store)
{
    std::set<double> ids;
    for (const auto& puzzle : store.getAllLoadedPuzzles())
        ids.insert(puzzle->id());
    return ids;
}

/// The lines that the backend client logs when it refuses a reply, by the reply's path.
std::mutex refusalsMutex;
std::map<QString, int> refusals;
QtMessageHandler previousHandler = nullptr;

void countRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression refusal(R"(^The reply to (\S+) (is none of the backend's|was refused):)");
    if (const QRegularExpressionMatch match = refusal.match(message); match.hasMatch()) {
        const std::scoped_lock lock(refusalsMutex);
        ++refusals[match.captured(1)];
    }
    previousHandler(type, context, message);
}

std::map<QString, int> refusalsSoFar()
{
    const std::scoped_lock lock(refusalsMutex);
    return refusals;
}

/// Where a reply that the connection's end cuts short, without a length to tell, ends, drawn before the reply is known.
/// However it is cut, such a reply leaves its last field in doubt: cut between two fields, inside a key, or inside the
/// value that then comes last.
struct CutPlace {
    enum class Field { Any, BeforeTheCount, Last, OfADraw };
    enum class Depth { BeforeTheKey, InTheKey, AfterTheKey, InTheValue };
    static constexpr std::array fields{"any field", "one of the first two fields", "the last field",
                                       "a field of a prize draw"};
    static constexpr std::array depths{"before its key", "inside its key", "after its key", "inside its value"};

    Field field;
    Depth depth;
    /// Which of the fields that `field` allows, and where in the part that `depth` names, each from 0 to 1.
    double whichField;
    double whereInIt;

    /// How many of the reply's bytes go out.
    qsizetype in(const QByteArray& reply) const
    {
        std::vector<qsizetype> starts{0};
        for (qsizetype ampersand = reply.indexOf('&'); ampersand >= 0; ampersand = reply.indexOf('&', ampersand + 1))
            starts.push_back(ampersand + 1);
        std::vector<std::size_t> allowed;
        for (std::size_t index = 0; index < starts.size(); ++index) {
            if (field == Field::OfADraw && reply.mid(starts[index]).startsWith("prizeDraw"))
                allowed.push_back(index);
        }
        if (allowed.empty()) {
            const std::size_t first = field == Field::Last ? starts.size() - 1 : 0;
            const std::size_t count = field == Field::BeforeTheCount ? 2 : starts.size();
            for (std::size_t index = first; index < std::min(first + count, starts.size()); ++index)
                allowed.push_back(index);
        }
        const auto part = [](double share, qsizetype length) { return static_cast<qsizetype>(share * length); };
        const std::size_t index = allowed.at(part(whichField, static_cast<qsizetype>(allowed.size())));
        const qsizetype start = starts[index];
        const qsizetype end = index + 1 < starts.size() ? starts[index + 1] - 1 : reply.size();
        const qsizetype equals = std::clamp<qsizetype>(reply.indexOf('=', start), start, end);
        switch (depth) {
        case Depth::BeforeTheKey:
            return std::max<qsizetype>(start - 1, 0);
        case Depth::InTheKey:
            return start + part(whereInIt, equals - start);
        case Depth::AfterTheKey:
            return std::min(equals + 1, end);
        case Depth::InTheValue:
            return std::min(equals + 1 + part(whereInIt, end - equals - 1), end);
        }
        return end;
    }

    std::string name() const
    {
        return std::string(fields.at(static_cast<std::size_t>(field))) + ", " +
               depths.at(static_cast<std::size_t>(depth));
    }
};

/// The fields of a reply, their values unescaped as the app unescapes those of texts.
std::map<QString, QString> fieldsOf(const QByteArray& reply)
{
    std::map<QString, QString> fields;
    for (const QByteArray& field : reply.split('&')) {
        const qsizetype equals = field.indexOf('=');
        if (equals > 0)
            fields[QString::fromUtf8(field.left(equals))] =
                unescape(QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(equals + 1))));
    }
    return fields;
}

/// The marks that the development backend leaves on the puzzles that it spoils.
bool isSpoilt(const QString& xml)
{
    static const QRegularExpression twoByTwo(R"(^<dozudazodUruzez height="2" width="2")");
    return !xml.startsWith("<dozudazodUruzez") || xml.contains("<words><words>") || twoByTwo.match(xml).hasMatch();
}

} // namespace

RandomUser::RandomUser(AppDriver& app, unsigned seed)
    : m_app(app)
    , m_random(seed)
{
    Random::seed(seed);
    previousHandler = qInstallMessageHandler(countRefusals);
}

RandomUser::~RandomUser()
{
    qInstallMessageHandler(previousHandler);
}

void RandomUser::act()
{
    static constexpr std::array<Habit, 24> habits{{
        {260, &RandomUser::tapAnywhere},
        {220, &RandomUser::tapSomething},
        {90, &RandomUser::tapABar},
        {90, &RandomUser::tapKeys},
        {6, &RandomUser::hold},
        {60, &RandomUser::drag},
        {60, &RandomUser::fling},
        {25, &RandomUser::swipe},
        {20, &RandomUser::pinch},
        {30, &RandomUser::fumble},
        {8, &RandomUser::interruptAStroke},
        {30, &RandomUser::type},
        {8, &RandomUser::failWhileTyping},
        {60, &RandomUser::wait},
        {8, &RandomUser::look},
        {15, &RandomUser::turn},
        {12, &RandomUser::leaveOrReturn},
        {1, &RandomUser::loseContext},
        {3, &RandomUser::openFile},
        {5, &RandomUser::upsetBackend},
        {1, &RandomUser::takeASlowReply},
        {1, &RandomUser::takeACutReply},
        {2, &RandomUser::takeAFlood},
        {3, &RandomUser::nearlySolve},
    }};
    int lot = below(std::transform_reduce(habits.begin(), habits.end(), 0, std::plus(), std::mem_fn(&Habit::weight)));
    const auto habit = std::ranges::find_if(habits, [&lot](const Habit& h) { return (lot -= h.weight) < 0; });
    m_app.takeLongestTurns();
    (this->*habit->action)();
    m_app.advanceFrames(below(4));
    TurnTimer::Longest longest = m_app.takeLongestTurns();
    longest.include(std::exchange(m_ofStarts, {}));
    if (habit->action != &RandomUser::loseContext &&
        (longest.stoodStill > longestTurnMilliseconds || longest.waited > longestWaitMilliseconds))
        ADD_FAILURE() << "The app stood still for " << longest.stoodStill << " ms in one turn (" << longest.ownTime
                      << " ms of its own time, " << longest.wall << " ms in all), and waited for up to "
                      << longest.waited << " ms in one, in habit " << habit - habits.begin() << ", with the backend "
                      << m_upset;
    if (m_upsetFor > 0 && --m_upsetFor == 0)
        calmBackend();
}

bool RandomUser::findWayHome()
{
    constexpr int mostSteps = 25;
    constexpr double patience = 800;
    calmBackend();
    if (m_isAway)
        leaveOrReturn();
    for (int step = 0; step < mostSteps; ++step) {
        m_app.turn(Orientation::Default);
        m_app.advance(patience);
        if (isHome()) {
            expectOnlyPlayablePuzzles();
            return true;
        }
        stepTowardsHome();
    }
    return false;
}

void RandomUser::expectOnlyPlayablePuzzles()
{
    for (const auto& puzzle : m_app.controller().puzzleHandler().getAllLoadedPuzzles()) {
        if (!puzzle->imported() && isSpoilt(puzzle->xml()) && m_reportedSpoilt.insert(puzzle->id()).second)
            ADD_FAILURE() << "An unplayable puzzle was stored: " << puzzle->id() << ' '
                          << puzzle->xml().left(80).toStdString();
    }
}

bool RandomUser::isHome()
{
    const ListScreen1* list = m_app.find<ListScreen1>();
    const DisplayObject* touched = m_app.stage().hitTest(QRectF({}, m_app.stage().size()).center());
    return list && list->contains(touched) && ListScreen1::myStatus() == ListScreenMode::Puzzles &&
           DozudazodUruzez::status() == DozudazodUruzez::Status::MainScreen;
}

void RandomUser::stepTowardsHome()
{
    if (const Dialog* dialog = m_app.find<Dialog>()) {
        // The left button cancels.
        const auto buttons = m_app.findAll([dialog](const DisplayObject& object) {
            return object.parent() == dialog && dynamic_cast<const DialogBoxButton*>(&object);
        });
        m_app.tap(*buttons.at(0));
    } else if (m_app.find<DropinMenu>()) {
        m_app.tap(AppDriver::at(5, 5));
    } else if (const DisplayObject* exit = m_app.find(m_app.find<ResultsDialog>() ? TextHandler::text("OK") : "back")) {
        m_app.tap(*exit);
    }
}

void RandomUser::tapAnywhere()
{
    m_app.tap(anywhere());
}

void RandomUser::tapSomething()
{
    const QRectF screen({}, m_app.stage().size());
    const auto things = m_app.findAll([&](const DisplayObject& object) {
        return (dynamic_cast<const Image*>(&object) || !object.name().isEmpty()) && object.isTouchable();
    });
    const QPointF point = things.empty() ? anywhere() : AppDriver::centreOf(*pick(things));
    m_app.tap(screen.contains(point) ? point : anywhere());
}

void RandomUser::tapABar()
{
    const double depth = AppDriver::at(0, between(0, barHeight)).y();
    m_app.tap({anywhere().x(), below(3) == 0 ? depth : m_app.stage().size().height() - depth});
}

void RandomUser::tapKeys()
{
    const KeyboardDriver keys(m_app);
    if (!keys.keyboard().gpuSprite()->stage())
        tapAnywhere();
    else if (!keys.keyboard().keyboardShown())
        m_app.tap(AppDriver::centreOf(keys.handle()));
    else
        m_app.tap(below(6) == 0 ? keys.backspace() : keys.key(QChar(u'A' + below(26))));
}

void RandomUser::hold()
{
    const double bottomBar = m_app.stage().size().height() - AppDriver::at(0, barHeight / 2).y();
    m_app.hold(below(2) == 0 ? anywhere() : QPointF(anywhere().x(), bottomBar), between(500, 2000));
}

void RandomUser::drag()
{
    const QPointF from = anywhere();
    m_app.drag(from, anywhere(), between(30, 120));
}

void RandomUser::fling()
{
    const QPointF from = anywhere();
    m_app.fling(from, {from.x(), anywhere().y()}, between(30, 100));
}

void RandomUser::swipe()
{
    const QPointF from = anywhere();
    m_app.fling(from, {anywhere().x(), from.y()}, between(30, 100));
}

void RandomUser::pinch()
{
    const QPointF centre = anywhere();
    const double from = between(20, 700);
    m_app.pinch(centre, from, between(20, 700), between(30, 120));
}

/// One finger stays down while anything else happens.
void RandomUser::fumble()
{
    constexpr int thumb = 7;
    m_app.press(anywhere(), thumb);
    (this->*pick(std::array{&RandomUser::tapSomething, &RandomUser::tapABar, &RandomUser::tapKeys, &RandomUser::fling,
                            &RandomUser::turn, &RandomUser::wait}))();
    if (below(2) == 0)
        m_app.move(anywhere(), thumb);
    m_app.release(thumb);
}

/// The app is left, or the device turned in a game, while a finger is half way through a drag or a swipe; the finger
/// goes on and lifts afterwards.
void RandomUser::interruptAStroke()
{
    constexpr int finger = 5;
    constexpr int mostSteps = 8;
    constexpr double timeToFinishAnAct = 600;
    if (m_isAway)
        leaveOrReturn();
    // What an earlier action set going, such as a sheet that deletes once it has slid away, ends first.
    m_app.advance(timeToFinishAnAct);
    const auto things = m_app.findAll([](const DisplayObject& object) { return object.isTouchable(); });
    const auto rows = m_app.findAll<ListElementPuzzles>();
    QPointF from = below(2) == 0 || things.empty() ? anywhere() : AppDriver::centreOf(*pick(things));
    QPointF to = below(2) == 0 ? QPointF(anywhere().x(), from.y()) : anywhere();
    // A swipe across a row of the list, which would delete it if it were let go.
    if (below(3) == 0 && !rows.empty()) {
        from = AppDriver::centreOf(*pick(rows));
        to = {between(0, from.x() / 4), from.y()};
    }
    const std::set<double> storedBefore = storedIds(m_app.controller().puzzleHandler());
    m_app.press(from, finger);
    const int stepsBefore = 1 + below(mostSteps);
    for (int step = 1; step <= stepsBefore; ++step) {
        m_app.move(from + (to - from) * step / mostSteps, finger);
        m_app.advanceFrames();
    }
    if (DozudazodUruzez::status() == DozudazodUruzez::Status::InGame && below(2) == 0) {
        using enum Orientation;
        m_app.turn(m_app.stage().heldOrientation() == Default ? pick(std::array{RotatedLeft, RotatedRight}) : Default);
    } else {
        leaveOrReturn();
    }
    if (below(2) == 0)
        m_app.move(to, finger);
    m_app.release(finger);
    m_app.advance(timeToFinishAnAct);
    const std::set<double> storedAfter = storedIds(m_app.controller().puzzleHandler());
    for (const double id : storedBefore) {
        if (!storedAfter.contains(id))
            ADD_FAILURE() << "A cancelled stroke deleted puzzle " << id;
    }
    if (m_isAway && below(2) == 0)
        leaveOrReturn();
}

void RandomUser::type()
{
    if (!InputField::focused())
        tapSomething();
    else if (below(4) == 0)
        m_app.key(pick(std::array{Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Home, Qt::Key_Left, Qt::Key_Delete}));
    else
        m_app.type(pick(typings));
}

/// Touch would find these dialogs seldom.
void RandomUser::startTypingInADialog()
{
    constexpr double fadeTime = 600;
    const auto show = pick(std::array{&DozudazodUruzez::showTagsDialog, &DozudazodUruzez::showDeleteTagsDialog});
    m_app.call([&] { (m_app.controller().*show)(); });
    m_app.advance(fadeTime);
    if (const auto* field = m_app.find<FramedInput>())
        m_app.tap(*field);
}

/// A download that was under way fails just as a dialog holds what the user typed.
void RandomUser::failWhileTyping()
{
    constexpr int longestFailure = 20;
    constexpr std::array texts{"the", "a@me.example", "ü&=%'\"", "1 Grid Lane"};
    if (!InputField::focused() && isHome())
        startTypingInADialog();
    const Dialog* dialog = m_app.find<Dialog>();
    const InputField* field = InputField::focused();
    // A dialog that fades has been answered already, and a game that the user opened may close what is open.
    if (!field || !dialog || dialog->alpha() < 1 || DozudazodUruzez::status() != DozudazodUruzez::Status::MainScreen)
        return type();
    m_app.type(pick(texts));
    const QString typed = field->text();
    calmBackend();
    m_upsetFor = 1 + below(longestFailure);
    m_upset = "failing";
    m_app.backend().fail();
    askForPuzzles();
    m_app.advance(between(100, 1500));
    const Dialog* shown = m_app.find<Dialog>();
    if (shown != dialog || InputField::focused() != field || field->text() != typed)
        ADD_FAILURE() << "A failed request ended or took over " << typeid(*dialog).name()
                      << ", which held typed input; now " << (shown ? typeid(*shown).name() : "none") << " shows";
}

void RandomUser::wait()
{
    m_app.advance(between(50, 700));
}

void RandomUser::look()
{
    m_app.call([this] { m_app.surface().drawIfChanged(); });
}

void RandomUser::turn()
{
    using enum Orientation;
    m_app.turn(pick(std::array{Default, Default, UpsideDown, RotatedLeft, RotatedRight}));
}

void RandomUser::leaveOrReturn()
{
    m_isAway = !m_isAway;
    m_isAway ? m_app.deactivate() : m_app.activate();
}

void RandomUser::loseContext()
{
    m_app.loseContext();
}

void RandomUser::openFile()
{
    QByteArray bytes = below(3) == 0 ? sample::PuzFile().bytes()
                                     : sample::fixture(pick(std::array{"farm.ipuz", "farm.jpz", "farm-zipped.jpz"}));
    if (below(3) == 0) {
        const int place = below(static_cast<int>(bytes.size()));
        bytes[place] = static_cast<char>(below(256));
    }
    QFile file(m_files.filePath("farm 100% é"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("The puzzle file cannot be written");
    file.close();
    m_app.openFile(file.fileName());
}

void RandomUser::upsetBackend()
{
    constexpr int longestUpset = 60;
    constexpr int longestStall = 15;
    constexpr int floodedReplies = 2;
    calmBackend();
    m_upsetFor = 1 + below(longestUpset);
    dev::DevBackend& backend = m_app.backend();
    switch (below(6)) {
    case 0:
        m_upset = "failing";
        backend.fail();
        break;
    case 1:
        m_upset = "sending rubbish";
        m_refusalsBeforeRubbish = refusalsSoFar();
        backend.sendRubbish();
        break;
    case 2:
        m_upset = "flooding";
        backend.flood(endpoint::catalogue, floodedReplies);
        askForPuzzles();
        break;
    case 3: {
        using enum dev::Unplayable;
        const dev::Unplayable kind = pick(std::array{DeeplyNested, EntityBomb, OtherRoot, WrongSize});
        m_upset = std::array{"nesting deeply", "sending entity bombs", "sending another root", "misstating sizes"}.at(
            static_cast<std::size_t>(kind));
        backend.sendUnplayable(kind);
        askForPuzzles();
        break;
    }
    default:
        m_upsetFor = 1 + below(longestStall);
        m_app.setWaitsForWork(false);
        const bool stalls = below(2) == 0;
        m_upset = stalls ? "stalling" : "dripping";
        stalls ? backend.stall() : backend.drip();
        if (!stalls && below(2) == 0)
            outwaitADrip();
    }
}

/// A reply that drips for longer than the deadline of a whole exchange must have been given up.
void RandomUser::outwaitADrip()
{
    constexpr double deadline = 60'000;
    constexpr double margin = 1000;
    askForPuzzles();
    m_app.advanceFrames(2);
    const std::set<int> before = m_app.backend().drippingReplies();
    m_app.advance(deadline + margin);
    const auto isStillAwaited = [&] {
        return std::ranges::any_of(m_app.backend().drippingReplies(),
                                   [&](int reply) { return before.contains(reply); });
    };
    // The backend learns that a reply was given up only when its next drip finds the connection gone.
    constexpr int somePauses = 10;
    if (!m_app.waitUntil([&] { return !isStillAwaited(); }, somePauses * dev::DevBackend::dripPause))
        ADD_FAILURE() << "A reply that dripped for over a minute was still awaited";
}

/// As a pull on the list does, but over a year, so that puzzles that the app lacks come in batches.
void RandomUser::askForPuzzles()
{
    const double now = Clock::now();
    m_app.call([&] {
        m_app.controller().backendHandler().getNewPuzzles(m_app.controller().puzzleHandler().myLanguage(), now - year,
                                                          now);
    });
}

void RandomUser::calmBackend()
{
    if (const auto before = std::exchange(m_refusalsBeforeRubbish, std::nullopt))
        expectRubbishRefused(*before);
    m_upsetFor = 0;
    m_upset = "calm";
    m_app.backend().recover();
    m_app.backend().clearRequests();
    m_app.setWaitsForWork(true);
}

/// Each reply that is no form of the backend's, or that is refused, is refused aloud.
void RandomUser::expectRubbishRefused(const std::map<QString, int>& refusalsBefore)
{
    std::map<QString, int> rubbish;
    for (const dev::Request& request : m_app.backend().requests()) {
        // The replies to writes are never read, so rubbish there passes unseen; a picture is no form, and one that
        // cannot be decoded is only left unshown, and only while a row still waits for it.
        if (!request.path.startsWith("write") && request.path != endpoint::authorImage)
            ++rubbish[request.path];
    }
    const std::map<QString, int> refusalsAfter = refusalsSoFar();
    for (const auto& [path, count] : rubbish) {
        const int refused = (refusalsAfter.contains(path) ? refusalsAfter.at(path) : 0) -
                            (refusalsBefore.contains(path) ? refusalsBefore.at(path) : 0);
        if (refused < count)
            ADD_FAILURE() << count << " rubbish replies to " << path.toStdString() << " were refused only " << refused
                          << " times";
    }
}

/// Goes home and erases a few downloaded puzzles of the list's language, and moves its watermark back to the oldest,
/// so that the next start asks for them as for puzzles that the store has never had. None when the way home cannot be
/// found. What was on its way lands first, on a calm backend: a batch that landed later would move the watermark on
/// past the erased puzzles, as far as the app had seen its catalogue reach. Puzzles that the user's download filters
/// let through come first, since only they must come again; a refresh of the year tells which.
std::vector<RandomUser::Forgotten> RandomUser::forgetSomePuzzles()
{
    constexpr int mostForgotten = 3;
    calmBackend();
    m_app.settle();
    if (!isHome() && !findWayHome())
        return {};
    m_app.backend().clearRequests();
    askForPuzzles();
    const std::set<double> listed = listedIds().value_or(std::set<double>{});
    PuzzleHandler& store = m_app.controller().puzzleHandler();
    std::vector<std::shared_ptr<APuzzleObject>> downloaded;
    std::ranges::copy_if(store.getAllLoadedPuzzles(), std::back_inserter(downloaded), [&](const auto& puzzle) {
        return !puzzle->imported() && puzzle != m_app.controller().activePuzzle();
    });
    if (std::ranges::any_of(downloaded, [&](const auto& puzzle) { return listed.contains(puzzle->id()); }))
        std::erase_if(downloaded, [&](const auto& puzzle) { return !listed.contains(puzzle->id()); });
    std::ranges::shuffle(downloaded, m_random);
    downloaded.resize(std::min<std::size_t>(downloaded.size(), 1 + below(mostForgotten)));
    std::vector<Forgotten> forgotten;
    for (const auto& puzzle : downloaded) {
        forgotten.push_back({puzzle->id(), puzzle->publishDate()});
        m_app.call([&] {
            store.eraseRow(0, puzzle);
            store.updateDownloadDate(std::min(store.lastUpdate(), puzzle->publishDate()));
        });
    }
    m_app.call([this] { m_app.controller().stores().delegate().resortPuzzleList(); });
    return forgotten;
}

/// Each start asks for the puzzles from the watermark on. What the app knew of earlier downloads is gone, as the
/// watermark moved back by hand requires. The requests remembered are this start's. Starting is no turn of the user's:
/// it builds the pictures of the screens with the graphics driver, as no device's UI thread does. But its turns also
/// take in the replies to its requests, ask again for those in doubt and decode them, so the time that they waited is
/// judged with the rest of the habit, as is all that the habit did before the start.
void RandomUser::startAgain()
{
    m_ofStarts.include(m_app.takeLongestTurns());
    m_app.backend().clearRequests();
    m_app.restart();
    m_ofStarts.include({.waited = m_app.takeLongestTurns().waited});
}

/// The paths asked for since the backend last calmed down, for the reports.
QString RandomUser::requestedPaths() const
{
    QStringList paths;
    for (const dev::Request& request : m_app.backend().requests())
        paths << request.path + (request.path == endpoint::catalogue ? " (" + request.parameterText + ")" : "");
    return paths.join(", ");
}

/// The puzzles that the first catalogue the app asked for since it last started or refreshed lists, as a sound
/// backend answers it: a puzzle that the user's download filters leave out rightly stays away. None while the app has
/// asked for no catalogue.
std::optional<std::set<double>> RandomUser::listedIds() const
{
    const std::vector<dev::Request> asked = m_app.backend().requests(endpoint::catalogue);
    const auto catalogue = std::ranges::find_if(
        asked, [](const dev::Request& request) { return request.parameters.contains("stampBegin"); });
    if (catalogue == asked.end())
        return std::nullopt;
    static const QRegularExpression id(R"((?:^|&)p\d+uzzle=(\d+))");
    std::set<double> listed;
    for (const QRegularExpressionMatch& match :
         id.globalMatch(QString::fromUtf8(m_app.backend().soundReply(*catalogue).value_or(QByteArray()))))
        listed.insert(match.captured(1).toDouble());
    return listed;
}

/// Those of the puzzles that `listedIds` holds.
std::optional<std::vector<RandomUser::Forgotten>> RandomUser::listedOf(const std::vector<Forgotten>& puzzles) const
{
    const std::optional<std::set<double>> listed = listedIds();
    if (!listed)
        return std::nullopt;
    std::vector<Forgotten> found;
    std::ranges::copy_if(puzzles, std::back_inserter(found),
                         [&](const Forgotten& puzzle) { return listed->contains(puzzle.id); });
    return found;
}

int RandomUser::countStored(const std::vector<Forgotten>& puzzles)
{
    const PuzzleHandler& store = m_app.controller().puzzleHandler();
    return static_cast<int>(
        std::ranges::count_if(puzzles, [&](const Forgotten& puzzle) { return store.gotThisPuzzleAlready(puzzle.id); }));
}

/// Puzzles come over a weak but steady link: the catalogue and the batch arrive at a few times the least rate that
/// the app waits out, as its clock sees it, so that a batch of a few puzzles takes longer than a minute; as long as
/// they keep coming they bring every puzzle.
void RandomUser::takeASlowReply()
{
    // The app's clock runs at most this much faster than real time, which keeps a hitch of the machine that delays
    // the backend's next piece from looking like a link gone quiet.
    constexpr double clockSpeed = 4;
    // A transfer fails when less than this comes in this span of the app's clock.
    constexpr double leastBytesPerSecond = 1024 / 30.0;
    // However slow the machine, a steady link has brought everything by then.
    constexpr double patience = 600'000;
    const auto forgotten = forgetSomePuzzles();
    if (forgotten.empty())
        return wait();
    const double bytesPerSecond = leastBytesPerSecond * pick(std::array{8, 32});
    m_upset = "throttling";
    m_app.setWaitsForWork(false);
    for (const char* path : {endpoint::catalogue, endpoint::puzzles})
        m_app.backend().throttle(path, static_cast<int>(bytesPerSecond * clockSpeed));
    startAgain();
    const double began = Clock::now();
    QElapsedTimer realTime;
    realTime.start();
    std::optional<std::vector<Forgotten>> due;
    const auto allCame = [&] {
        if (!due)
            due = listedOf(forgotten);
        return due && countStored(*due) == static_cast<int>(due->size());
    };
    while (!allCame() && Clock::now() - began < patience) {
        if (Clock::now() - began < clockSpeed * static_cast<double>(realTime.elapsed()))
            m_app.advanceFrames();
        else
            m_app.settle();
    }
    if (!due)
        ADD_FAILURE() << "Over a steady link of " << bytesPerSecond
                      << " bytes a second, a start asked for no catalogue in " << patience / 1000 << " s";
    else if (const int stored = countStored(*due); stored < static_cast<int>(due->size()))
        ADD_FAILURE() << "A steady reply of " << bytesPerSecond << " bytes a second brought " << stored << " of the "
                      << due->size() << " erased puzzles that its catalogue lists in " << (Clock::now() - began) / 1000
                      << " s";
    m_upsetFor = 1;
}

/// Replies that the connection's end cuts short, without a length to tell, lose no puzzle and break nothing for good,
/// wherever they are cut: a catalogue inside its last id or before its count, a batch inside a prize draw, a list of
/// constructors. The watermark stays before each puzzle that is not stored, and the next start on a sound link brings
/// them all, with their draws and constructors as the backend has them.
void RandomUser::takeACutReply()
{
    constexpr double timeForAStart = 3000;
    const auto forgotten = forgetSomePuzzles();
    if (forgotten.empty())
        return wait();
    m_upset = "cutting replies short";
    const char* const cut =
        pick(std::array{endpoint::catalogue, endpoint::catalogue, endpoint::puzzles, endpoint::puzzles,
                        endpoint::providers, endpoint::providerStatistics, endpoint::puzzleStatistics});
    const CutPlace place{.field = static_cast<CutPlace::Field>(below(static_cast<int>(CutPlace::fields.size()))),
                         .depth = static_cast<CutPlace::Depth>(below(static_cast<int>(CutPlace::depths.size()))),
                         .whichField = between(0, 1),
                         .whereInIt = between(0, 1)};
    const std::string cutAt = std::string(cut) + ", cut in " + place.name();
    m_app.backend().cutShort(cut, 1 + below(3), [place](const QByteArray& reply) { return place.in(reply); });
    startAgain();
    m_app.advance(between(100, 1500));
    // The puzzles that must come: those of the cut start's catalogue, whose window reaches back to them all.
    const std::optional<std::vector<Forgotten>> due = listedOf(forgotten);
    const PuzzleHandler& cutStore = m_app.controller().puzzleHandler();
    for (const Forgotten& puzzle : due.value_or(forgotten)) {
        if (!cutStore.gotThisPuzzleAlready(puzzle.id) && puzzle.publishDate < cutStore.lastUpdate())
            ADD_FAILURE() << "The watermark moved past puzzle " << puzzle.id << ", which a reply to " << cutAt
                          << " left out";
    }
    if (!findWayHome())
        return;
    // The cuts that the first start did not meet would meet this one.
    calmBackend();
    startAgain();
    m_app.advance(timeForAStart);
    if (!due)
        ADD_FAILURE() << "A start whose replies to " << cutAt << " asked for no catalogue";
    else if (const int stored = countStored(*due); stored < static_cast<int>(due->size()))
        ADD_FAILURE() << "After replies to " << cutAt << " and a start on a sound link, " << stored << " of the "
                      << due->size() << " erased puzzles that the catalogue lists are stored, with the "
                      << "watermark "
                      << (m_app.controller().puzzleHandler().lastUpdate() > forgotten.front().publishDate ? "past"
                                                                                                          : "before")
                      << " the first erased; the second start asked for " << requestedPaths().toStdString();
    expectStoredWhole(due.value_or(forgotten), cutAt);
}

/// The stored puzzles among `puzzles`, their draws and constructors, and every constructor stored, are as the sound
/// backend has them.
void RandomUser::expectStoredWhole(const std::vector<Forgotten>& puzzles, const std::string& cutAt)
{
    const auto expectSame = [&](const QString& what, const QString& stored, const QString& sound) {
        if (stored != sound)
            ADD_FAILURE() << "After replies to " << cutAt << " and a start on a sound link, " << what.toStdString()
                          << " reads \"" << stored.left(80).toStdString() << "\", where the backend has \""
                          << sound.left(80).toStdString() << '"';
    };
    const auto expectSameProvider = [&](const PuzzleProvider& provider, const std::map<QString, QString>& sound,
                                        const QString& prefix) {
        const QString what = QString("constructor %1's ").arg(provider.id());
        expectSame(what + "name", provider.denotation(), sound.at(prefix + "denotation"));
        expectSame(what + "languages", provider.languages(), sound.at(prefix + "languages"));
    };
    const PuzzleHandler& store = m_app.controller().puzzleHandler();
    for (const Forgotten& forgotten : puzzles) {
        const std::shared_ptr<APuzzleObject> puzzle = store.getExistantPuzzle(forgotten.id);
        const QString id = numberText(forgotten.id);
        const std::map<QString, QString> sound =
            fieldsOf(m_app.backend()
                         .soundReply({.path = endpoint::catalogue,
                                      .parameters = {{"language", store.myLanguage()}, {"puzzleId", id}}})
                         .value_or(QByteArray()));
        if (!puzzle || !sound.contains("puzzle0id"))
            continue;
        expectSame("puzzle " + id + "'s title", puzzle->title(), sound.at("puzzle0title"));
        if (puzzle->source())
            expectSameProvider(*puzzle->source(), sound, "provider0");
        if (const auto& draw = puzzle->prizedraw(); draw && sound.contains("prizeDraw0info")) {
            expectSame("puzzle " + id + "'s prize draw's deadline", numberText(draw->deadLine()),
                       sound.at("prizeDraw0deadLine"));
            expectSame("puzzle " + id + "'s prize draw's text", draw->info(), sound.at("prizeDraw0info"));
        }
    }
    const std::map<QString, QString> sound =
        fieldsOf(m_app.backend().soundReply({.path = endpoint::providers}).value_or(QByteArray()));
    static const QRegularExpression idKey(R"(^provider\d+id$)");
    std::map<QString, QString> prefixes;
    for (const auto& [key, value] : sound) {
        if (idKey.match(key).hasMatch())
            prefixes[value] = key.chopped(2);
    }
    for (const auto& provider : m_app.controller().stores().puzzleProvider().giveMeProviders()) {
        if (const auto prefix = prefixes.find(numberText(provider->id())); prefix != prefixes.end())
            expectSameProvider(*provider, sound, prefix->second);
    }
}

/// Lists within the limits but of tens of thousands of entries come in without a pause: all constructors, at the
/// start or on their list, or a puzzle's comments, on its details.
void RandomUser::takeAFlood()
{
    const auto& puzzles = m_app.controller().puzzleHandler().getAllLoadedPuzzles();
    const bool onDetails = below(2) == 0 && findWayHome() && !puzzles.empty();
    calmBackend();
    m_upsetFor = 1;
    m_upset = "flooding with valid entries";
    if (onDetails) {
        m_app.backend().floodWithComments(floodBytes, 1);
        const auto puzzle = pick(puzzles);
        m_app.call([&] { openDetails(m_app, puzzle); });
    } else {
        m_app.backend().floodWithConstructors(floodBytes, 1);
        m_app.call([this] { m_app.controller().backendHandler().getProviders(); });
    }
}

/// Random letters would never end a game, so now and then the user knows the answers, or all but a few, and types
/// them one by one while the game lasts.
void RandomUser::nearlySolve()
{
    SearchTable* const board = m_app.controller().searchTable();
    const DisplayObject* touched = m_app.stage().hitTest(QRectF({}, m_app.stage().size()).center());
    if (!board || !board->contains(touched))
        return;
    const int knownPercent = pick(std::array{90, 100});
    std::vector<std::pair<QPoint, QChar>> answers;
    for (const TableCell& cell : board->theGrid().cells()) {
        if (!cell.isBlack() && !cell.isSolved() && below(100) < knownPercent)
            answers.emplace_back(cell.pos(),
                                 cell.solutionCharacter() == u'#' ? QChar(u'E') : *cell.solutionCharacter());
    }
    for (const auto& [place, letter] : answers) {
        if (m_app.controller().searchTable() != board)
            return;
        m_app.call([&] {
            board->select(place);
            board->charInput(letter);
        });
    }
}

int RandomUser::below(int bound)
{
    return static_cast<int>(m_random() % bound);
}

double RandomUser::between(double least, double most)
{
    return std::uniform_real_distribution(least, most)(m_random);
}

QPointF RandomUser::anywhere()
{
    const QSize screen = m_app.stage().size();
    return {between(0, screen.width()), between(0, screen.height())};
}

} // namespace dozu
