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
    m_invocations = AppShell::myStage().onInvoke([this](const QStringList& arguments) { puzzleImport(arguments); });
    m_loading =
        controller.puzzleProvider().listen(ProviderHandler::providersLoaded, [this] { writeProvisionalRows(); });
}

FileImports::~FileImports()
{
    m_reads.clear();
    for (const auto& [address, language] : std::exchange(m_beingRead, {})) {
        if (const auto puzzle = m_controller.puzzleImporter().importFile(address, language))
            awaitLanguage(*puzzle, language);
    }
    writeProvisionalRows();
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
        else
            read({*address, language});
    }
}

/// On the worker, so that no file stops the app while it is read.
void FileImports::read(OpenedFile file)
{
    m_reads += m_controller.puzzleImporter().importFile(file.address, file.defaultLanguage,
                                                        [this](const auto& puzzle) { takeInRead(puzzle); });
    m_beingRead.push_back(std::move(file));
}

void FileImports::takeInRead(const std::shared_ptr<APuzzleObject>& puzzle)
{
    const OpenedFile file = std::move(m_beingRead.front());
    m_beingRead.pop_front();
    if (puzzle)
        awaitLanguage(*puzzle, file.defaultLanguage);
}

void FileImports::awaitLanguage(const APuzzleObject& puzzle, const QString& defaultLanguage)
{
    // Should the app end before the answer comes, the next start finds this row. Otherwise it is replaced. It is not
    // written before the puzzle stores have queued their reads, which would take it in as a puzzle of its own.
    const auto provisional = std::make_shared<APuzzleObject>();
    provisional->init(puzzle.fields());
    provisional->setLanguage(defaultLanguage);
    const QString event = PuzzleImporter::languageEvent(puzzle.id());
    if (m_haveStoresQueuedTheirReads)
        m_controller.puzzleHandler().insertPuzzleIntoDatabase(provisional);
    else
        m_unwrittenProvisionals[event] = provisional;

    m_awaitedEvents[event] =
        m_controller.puzzleImporter().listen(event, [this, event] { puzzelLangDeterminedAfterImport(event); });
}

void FileImports::puzzelLangDeterminedAfterImport(const QString& event)
{
    const auto puzzle = m_controller.puzzleImporter().puzzlesInQueue.extract(event).mapped();
    m_awaitedEvents.erase(event);
    m_controller.showImportDialog(puzzle);
    m_unwrittenProvisionals.erase(event);
    PuzzleHandler& store = *m_controller.stores().puzzleHandlerOf(puzzle->language());
    store.addPuzzle({puzzle});
    store.insertPuzzleIntoDatabase(puzzle);
}

void FileImports::writeProvisionalRows()
{
    m_haveStoresQueuedTheirReads = true;
    for (const auto& [event, provisional] : std::exchange(m_unwrittenProvisionals, {}))
        m_controller.puzzleHandler().insertPuzzleIntoDatabase(provisional);
}

} // namespace dozu
