#include "screenshots/Tour.h"

#include "DozudazodUruzezMain.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/StarsLine.h"
#include "games/dozudazodUruzez/menu/MenuTabHD.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "support/app/DetailLists.h"
#include "support/stores/PuzzleFiles.h"

namespace dozu {
namespace {

// Puzzles of the development backend.
constexpr double fifteenByFifteen = 101;
constexpr double withCirclesAndNotes = 103;
constexpr double withSolutionKey = 104;
constexpr double fiveByFive = 105;
constexpr double prizePuzzle = 108;
constexpr double german = 201;

constexpr double restingTime = 1300;

} // namespace

Tour::Tour(QString prefix, Screen screen, const QString& language)
    : m_prefix(std::move(prefix))
    , m_app({.screen = screen, .languageCode = language, .userName = std::nullopt, .starts = false})
{
}

void Tour::run()
{
    firstStart();
    portraitGame();
    landscapeGame();
    specialGrids();
    endsOfGames();
    puzzleList();
    listDialogs();
    details();
    constructors();
    settingsAndHelp();
    importsAndOutages();
}

void Tour::firstStart()
{
    {
        constexpr double introFullyShown = 3200;
        const DozudazodUruzezMain start(m_app.stage(), m_app.backend().url());
        m_app.advance(introFullyShown);
        m_app.screenshot().save(m_prefix + "00-intro.png");
    }
    m_app.start();
    m_app.type("Ada Solver");
    shoot("user-name");
    m_app.type("\n");
    shoot("first-list");
    m_app.choose("language");
    shoot("sheet-languages");
    chooseText("planguages", 2);
}

void Tour::portraitGame()
{
    m_app.controller().startGame(m_app.download(fifteenByFifteen));
    m_app.advance(restingTime / 2);
    m_app.screenshot().save(m_prefix + "00-wait.png");
    m_app.waitForGame();
    shoot("game-opened");

    solve(0.45);
    m_solver.tapSquare({10, 7});
    m_app.turn(Orientation::RotatedLeft);
    m_app.advance(restingTime);
    const QRectF square = m_solver.board().squareOnStage({7, 6});
    m_app.drag(square.center(), square.center() + QPointF(0, 3 * square.height()));
    shoot("game-half-solved-landscape");
    m_app.turn(Orientation::Default);
    m_solver.openKeyboard();
    m_solver.tapSquare({0, 8});
    shoot("game-keyboard");
    m_app.choose("2clue");
    shoot("game-overview");
    m_app.choose("2clue");

    m_solver.tapHint();
    m_solver.tapSquare({2, 8});
    m_solver.tapKeys("Q");
    m_solver.tapPencil();
    m_solver.tapKeys("PEN");
    m_solver.tapPencil();
    m_app.pinch(m_solver.board().squareOnStage({4, 8}).center(), 200, 400);
    shoot("game-zoomed");
    m_app.pinch(m_solver.board().squareOnStage({4, 8}).center(), 400, 150);
    m_app.choose("2clue");
    shoot("game-overview-marks");
    m_app.choose("2clue");
    shootSheet("2control", "sheet-game");
    if (const MenuTabHD* tab = m_app.controller().menuTabHD()) {
        m_app.tap(tab->ribbon());
        shoot("game-side-tab");
    }
}

void Tour::landscapeGame()
{
    m_app.turn(Orientation::RotatedLeft);
    shoot("game-landscape");
    m_app.turn(Orientation::Default);
    m_app.turn(Orientation::RotatedRight);
    m_solver.openKeyboard();
    m_app.choose("options");
    shoot("sheet-game-landscape");
    chooseText("IngameMenuL", 1);
    shoot("game-input-box");
    m_app.turn(Orientation::Default);
    m_app.choose("back");
}

void Tour::specialGrids()
{
    play(withCirclesAndNotes);
    shoot("notes");
    chooseText("notesDialog", 0);
    solve(0.3);
    shoot("game-circles");
    m_app.choose("back");

    play(withSolutionKey);
    solve(0.6);
    shoot("game-solution-key");
    m_app.choose("back");

    m_app.controller().stores().setPuzzleLanguage("DE");
    play(german, "DE");
    solve(0.3);
    m_app.turn(Orientation::RotatedLeft);
    shoot("game-hyphenated");
    m_app.turn(Orientation::Default);
    m_app.controller().stores().setPuzzleLanguage("EN");
    m_app.choose("back");
}

void Tour::endsOfGames()
{
    play(fiveByFive);
    m_app.turn(Orientation::RotatedLeft);
    solve(1);
    shoot("turn-request");
    m_app.turn(Orientation::Default);
    shoot("results");
    m_app.choose(TextHandler::text("OK"));
    m_app.tap(*m_app.find<StarsLine>());
    shoot("rating");
    chooseText("notesDialog", 0);

    play(prizePuzzle);
    solve(1);
    m_app.advance(restingTime);
    chooseText("prizedrawbutton", 0);
    shoot("prize-draw");
    OptionsDialog::theOptionsObject().setUserID({});
    chooseText("prizedrawbutton", 1);
    shoot("rating-login");
    chooseText("notesDialog", 0);
}

void Tour::puzzleList()
{
    m_app.fling(AppDriver::at(500, 200), AppDriver::at(500, 500));
    shootPages("list");
    m_app.drag(AppDriver::at(600, 500), AppDriver::at(420, 500));
    shoot("list-swiped");
    shootSheet("add", "sheet-add");
    m_app.choose("sorting");
    shoot("sheet-sorting");
    chooseText("sortings", 1);
    shoot("list-by-constructor");
    m_app.choose("sorting");
    chooseText("sortings", 4);
    shoot("list-empty");
    m_app.choose("sorting");
    chooseText("sortings", 0);
}

void Tour::listDialogs()
{
    m_app.choose("sorting");
    chooseText("sortings", 6);
    m_app.type("prize, cup");
    shoot("keywords");
    chooseText("button", 1);

    m_app.choose("add");
    chooseText("addDropIn", 2);
    const QRectF days = m_app.find("days")->boundsIn(nullptr);
    m_app.drag(days.topLeft() + QPointF(days.width() / 2, days.height() / 10), days.center());
    shoot("calendar");
    chooseText("calendarDialog", 1);

    m_app.choose("delete");
    m_app.tap(AppDriver::at(450, 500));
    shoot("bulk-delete");
    m_app.choose("deleteByRule");
    shoot("sheet-delete");
    chooseText("delete", 6);
    shoot("delete-by-rating");
    chooseText("button", 1);
    m_app.choose("deleteByRule");
    chooseText("deleteTagsDialog", 2);
    shoot("delete-by-keywords");
    chooseText("button", 1);
    m_app.choose("delete");

    m_app.controller().showStoreRatingsDialog();
    shoot("store-rating");
    chooseText("storeButtons", 0);
}

void Tour::details()
{
    openDetails(m_app, m_app.download(fifteenByFifteen));
    shootPages("details");
    shootSheet("furtherOptions", "sheet-details");
    m_app.choose("back");
}

void Tour::constructors()
{
    m_app.choose("constructors");
    shoot("constructors");
    shootSheet("select", "sheet-activation");
    openProfile(m_app, m_app.download(fiveByFive)->source());
    shootPages("profile");
    m_app.choose("back");
    m_app.choose("back");
}

void Tour::settingsAndHelp()
{
    for (const char* mode : {"settings", "help"}) {
        m_app.choose(mode);
        shootPages(mode);
        m_app.choose("back");
    }
}

void Tour::importsAndOutages()
{
    m_app.openFile(sample::fixturePath("farm.jpz"));
    shoot("import");
    chooseText("button", 1);

    m_app.setWaitsForWork(false);
    m_app.backend().stall("getAllDozudazodUruzezs");
    m_app.controller().puzzleHandler().bulkDelete(DeleteRule::Kind::OlderThanAWeek);
    m_app.choose("add");
    chooseText("addDropIn", 6);
    shoot("downloading");
    m_app.backend().stop();
    m_app.setWaitsForWork(true);
    m_app.controller().updateContent();
    shoot("server-unreachable");
}

void Tour::shoot(const QString& name)
{
    m_app.advance(restingTime);
    const QString path = QString("%1%2-%3.png").arg(m_prefix).arg(++m_count, 2, 10, QChar(u'0')).arg(name);
    if (!m_app.screenshot().save(path))
        throw std::runtime_error("Cannot write " + path.toStdString());
}

void Tour::shootPages(const QString& name)
{
    constexpr int mostPages = 4;
    // The right margin holds no slider, so a drag there always scrolls.
    const QSize screen = m_app.stage().size();
    const QPointF top(0.99 * screen.width(), 0.12 * screen.height());
    const QPointF bottom(top.x(), 0.9 * screen.height());
    for (int page = 1; page <= mostPages; ++page) {
        shoot(name + '-' + QString::number(page));
        const QImage before = m_app.screenshot();
        m_app.drag(bottom, top);
        m_app.advance(2 * restingTime);
        if (m_app.screenshot() == before)
            break;
    }
}

void Tour::shootSheet(const QString& button, const QString& name)
{
    m_app.choose(button);
    shoot(name);
    m_app.tap(AppDriver::at(5, 5));
    m_app.advance(restingTime);
}

void Tour::chooseText(const QString& key, int index)
{
    m_app.choose(TextHandler::text(key, index));
}

void Tour::play(double puzzleId, const QString& language)
{
    m_app.play(m_app.download(puzzleId, language));
    if (puzzleId != withCirclesAndNotes && m_app.shows(TextHandler::text("notesDialog", 0)))
        chooseText("notesDialog", 0);
}

void Tour::solve(double share)
{
    SearchTable& board = m_solver.board();
    for (const TableCell& cell : board.theGrid().cells()) {
        if (cell.isBlack() || cell.pos().y() >= share * board.theGrid().height())
            continue;
        board.select(cell.pos(), SearchTable::Force::Across);
        board.charInput(cell.solutionCharacter() == u'#' ? QChar(u'E') : *cell.solutionCharacter());
    }
}

} // namespace dozu
