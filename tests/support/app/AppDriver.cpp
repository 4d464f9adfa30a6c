/*
 * Starts, ends and operates the whole app for the tests. Time passes only through the driver, so
 * each helper that sets something going also waits for it to finish, and throws when an awaited
 * result fails to come. Lookups walk the visible display tree from the bottom up, which makes the
 * last match the topmost one.
 */
#include "support/app/AppDriver.h"

#include "DozudazodUruzezMain.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/display/TextField.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr double transitionTime = 650;

void collectVisible(DisplayObject& object, const std::function<bool(const DisplayObject&)>& matches,
                    std::vector<DisplayObject*>& found)
{
    // A hidden object hides its children, so the whole branch is left out.
    if (!object.isVisible())
        return;
    // A parent is added before its children, which are drawn over it; `find` relies on this order.
    if (matches(object))
        found.push_back(&object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            collectVisible(*child, matches, found);
    }
}

} // namespace

AppDriver::AppDriver(AppOptions options)
    : DeviceDriver({.screen = options.screen, .languageCode = options.languageCode, .dataFolder = options.dataFolder})
    , m_options(std::move(options))
    , m_backend({.puzzles = m_options.backendPuzzles})
{
    if (m_options.starts)
        start();
}

AppDriver::~AppDriver()
{
    // A test may leave the backend stalled; it recovers before the members go, `m_app` first and
    // the backend after it.
    m_backend.recover();
}

void AppDriver::start()
{
    call([this] { m_app = std::make_unique<DozudazodUruzezMain>(stage(), m_backend.url()); });
    if (!advanceUntil([this] { return m_app->isRunning(); }))
        throw std::runtime_error("The app did not get past its intro");
    // The dialog is looked for because a start on a data folder that already has a name need not
    // show it.
    if (m_options.userName && find<LoadPuzzle>()) {
        type(*m_options.userName + '\n');
        advance(transitionTime);
    }
}

void AppDriver::quit()
{
    deactivate();
    m_app.reset();
    // Comes after the app's own end, so that nothing of the app is left to use the shared state;
    // the device is then active again for a next `start`.
    shutDownClassWideState();
    activate();
}

void AppDriver::restart()
{
    quit();
    start();
}

DozudazodUruzez& AppDriver::controller() const
{
    return AppShell::sp();
}

std::shared_ptr<APuzzleObject> AppDriver::addPuzzle(PuzzleFields fields)
{
    auto puzzle = sample::puzzle(std::move(fields));
    PuzzleHandler& store = *controller().stores().puzzleHandlerOf(puzzle->language());
    store.addPuzzle({puzzle});
    store.insertPuzzleIntoDatabase(puzzle);
    settle();
    return puzzle;
}

std::shared_ptr<APuzzleObject> AppDriver::download(double id, const QString& language)
{
    const PuzzleHandler& store = *controller().stores().puzzleHandlerOf(language);
    // A stored puzzle causes no request, so a test that counts requests sees one only for a
    // missing puzzle.
    if (!store.gotThisPuzzleAlready(id))
        controller().backendHandler().loadSinglePuzzle(language, id);
    if (!advanceUntil([&] { return store.gotThisPuzzleAlready(id); }))
        throw std::runtime_error("The puzzle did not arrive");
    return store.getExistantPuzzle(id);
}

void AppDriver::play(const std::shared_ptr<APuzzleObject>& puzzle)
{
    controller().startGame(puzzle);
    waitForGame();
}

void AppDriver::waitForGame()
{
    constexpr double waitScreenTime = 2200;
    settle();
    advance(waitScreenTime);
}

std::vector<DisplayObject*> AppDriver::findAll(const std::function<bool(const DisplayObject&)>& matches)
{
    std::vector<DisplayObject*> found;
    collectVisible(stage(), matches, found);
    return found;
}

DisplayObject* AppDriver::find(const QString& label)
{
    const QRectF screen({}, stage().size());
    const auto found = findAll([&](const DisplayObject& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        // The centre has to be on the screen, which leaves out rows that are scrolled away.
        return (object.name() == label || (field && field->text() == label)) && screen.contains(centreOf(object));
    });
    return found.empty() ? nullptr : found.back();
}

void AppDriver::choose(const QString& label)
{
    const DisplayObject* object = find(label);
    if (!object)
        throw std::runtime_error("Nothing on the screen reads \"" + label.toStdString() + '"');
    tap(*object);
    advance(transitionTime);
}

QPointF AppDriver::at(double x, double y)
{
    return QPointF(x, y) * AppShell::newScale;
}

} // namespace dozu
