#include "games/dozudazodUruzez/FileImports.h"

#include "games/dozudazodUruzez/import/PuzzleImporter.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/display/Stage.h"

namespace dozu {
namespace {

bool isAddress(const QString& argument)
{
    return argument.contains("content:", Qt::CaseInsensitive) || argument.contains("file:", Qt::CaseInsensitive);
}

} // namespace

FileImports::FileImports(DozudazodUruzez& controller)
    : m_controller(controller)
{
    if (MyAD::extContext())
        m_contentLoader.emplace();
    // The stage holds the files given at launch until the puzzle stores have queued their reads, which therefore never
    // see the row of an import that is still under way.
    m_loading = controller.puzzleProvider().listen(ProviderHandler::providersLoaded, [this] {
        m_invocations = AppShell::myStage().onInvoke([this](const QStringList& arguments) { puzzleImport(arguments); });
    });
}

void FileImports::puzzleImport(const QStringList& arguments)
{
    const QString language = m_controller.puzzleHandler().myLanguage();
    for (const QString& argument : arguments) {
        if (!isAddress(argument))
            continue;
        const auto address = m_contentLoader ? m_contentLoader->getURI(argument) : std::nullopt;
        if (!address)
            qWarning() << "Cannot import" << argument << "- the address leads to no file";
        else if (const auto puzzle = m_controller.puzzleImporter().importFile(*address, language))
            awaitLanguage(*puzzle, language);
    }
}

void FileImports::awaitLanguage(const APuzzleObject& puzzle, const QString& defaultLanguage)
{
    // Should the app end before the answer comes, the next start finds this row. Otherwise it is replaced.
    const auto provisional = std::make_shared<APuzzleObject>();
    provisional->init(puzzle.fields());
    provisional->setLanguage(defaultLanguage);
    m_controller.puzzleHandler().insertPuzzleIntoDatabase(provisional);

    const QString event = PuzzleImporter::languageEvent(puzzle.id());
    m_awaitedEvents[event] =
        m_controller.puzzleImporter().listen(event, [this, event] { puzzelLangDeterminedAfterImport(event); });
}

void FileImports::puzzelLangDeterminedAfterImport(const QString& event)
{
    const auto puzzle = m_controller.puzzleImporter().puzzlesInQueue.extract(event).mapped();
    m_awaitedEvents.erase(event);
    m_controller.showImportDialog(puzzle);
    PuzzleHandler& store = *m_controller.stores().puzzleHandlerOf(puzzle->language());
    store.addPuzzle({puzzle});
    store.insertPuzzleIntoDatabase(puzzle);
}

} // namespace dozu
