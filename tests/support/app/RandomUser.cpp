#include "support/app/RandomUser.h"

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/dropin/DropinMenu.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogBoxButton.h"
#include "games/dozudazodUruzez/results/ResultsDialog.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/Image.h"
#include "platform/overlay/InputField.h"
#include "platform/time/Random.h"
#include "support/app/KeyboardDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <QFile>

#include <numeric>

namespace dozu {
namespace {

constexpr double barHeight = 80;

} // namespace

RandomUser::RandomUser(AppDriver& app, unsigned seed)
    : m_app(app)
    , m_random(seed)
{
    Random::seed(seed);
}

void RandomUser::act()
{
    static constexpr std::array<Habit, 19> habits{{
        {260, &RandomUser::tapAnywhere}, {220, &RandomUser::tapSomething}, {90, &RandomUser::tapABar},
        {90, &RandomUser::tapKeys},      {6, &RandomUser::hold},           {60, &RandomUser::drag},
        {60, &RandomUser::fling},        {25, &RandomUser::swipe},         {20, &RandomUser::pinch},
        {30, &RandomUser::fumble},       {30, &RandomUser::type},          {60, &RandomUser::wait},
        {8, &RandomUser::look},          {15, &RandomUser::turn},          {12, &RandomUser::leaveOrReturn},
        {1, &RandomUser::loseContext},   {3, &RandomUser::openFile},       {4, &RandomUser::upsetBackend},
        {3, &RandomUser::nearlySolve},
    }};
    int lot = below(std::transform_reduce(habits.begin(), habits.end(), 0, std::plus(), std::mem_fn(&Habit::weight)));
    const auto habit = std::ranges::find_if(habits, [&lot](const Habit& h) { return (lot -= h.weight) < 0; });
    (this->*habit->action)();
    m_app.advanceFrames(below(4));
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
        if (isHome())
            return true;
        stepTowardsHome();
    }
    return false;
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

void RandomUser::type()
{
    if (!InputField::focused())
        tapSomething();
    else if (below(4) == 0)
        m_app.key(pick(std::array{Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Home, Qt::Key_Left, Qt::Key_Delete}));
    else
        m_app.type(pick(std::array{"the", ", ", "a@me.example", "ü&=%'\"", "\n", "1 Grid Lane, Crossington AB1 2CD"}));
}

void RandomUser::wait()
{
    m_app.advance(between(50, 700));
}

void RandomUser::look()
{
    m_app.surface().drawIfChanged();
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
    calmBackend();
    m_upsetFor = 1 + below(longestUpset);
    switch (below(3)) {
    case 0:
        m_app.backend().fail();
        break;
    case 1:
        m_app.backend().sendRubbish();
        break;
    default:
        m_upsetFor = 1 + below(longestStall);
        m_app.setWaitsForWork(false);
        m_app.backend().stall();
    }
}

void RandomUser::calmBackend()
{
    m_upsetFor = 0;
    m_app.backend().recover();
    m_app.backend().clearRequests();
    m_app.setWaitsForWork(true);
}

/// Random letters would never end a game, so now and then the user knows the answers, or all but a few.
void RandomUser::nearlySolve()
{
    SearchTable* board = m_app.controller().searchTable();
    const DisplayObject* touched = m_app.stage().hitTest(QRectF({}, m_app.stage().size()).center());
    if (!board || !board->contains(touched))
        return;
    const int knownPercent = pick(std::array{90, 100});
    for (const TableCell& cell : board->theGrid().cells()) {
        if (cell.isBlack() || cell.isSolved() || below(100) >= knownPercent)
            continue;
        board->select(cell.pos());
        board->charInput(cell.solutionCharacter() == u'#' ? QChar(u'E') : *cell.solutionCharacter());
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
