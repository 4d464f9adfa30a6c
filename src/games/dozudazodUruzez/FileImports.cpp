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
    for (const HandedFiles::File& file : m_handedFiles.all())
        finishUnlessStored(file);
    m_invocations = AppShell::myStage().onInvoke([this](const QStringList& arguments) { puzzleImport(arguments); });
    m_loading =
        controller.puzzleProvider().listen(ProviderHandler::providersLoaded, [this] { writeProvisionalRows(); });
}

FileImports::~FileImports()
{
    writeProvisionalRows();
}

void FileImports::puzzleImport(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (!isAddress(argument))
            continue;
        const auto address = m_contentLoader ? m_contentLoader->getURI(argument) : std::nullopt;
        if (!address) {
            qWarning() << "Cannot import" << argument << "- the address leads to no file";
            continue;
        }
        const HandedFiles::File file{m_controller.puzzleImporter().nextId(), *address};
        m_handedFiles.add(file);
        read(file);
    }
}

/// A puzzle that was stored before its file was forgotten is not stored again.
void FileImports::finishUnlessStored(const HandedFiles::File& file)
{
    m_reads += m_controller.stores().askIsPuzzleStored(file.id, [this, file](bool isStored) {
        if (!isStored)
            read(file);
        else
            m_handedFiles.forget(file.id);
    });
}

/// On the worker, so that no file stops the app while it is read.
void FileImports::read(const HandedFiles::File& file)
{
    const QString language = m_controller.puzzleHandler().myLanguage();
    m_reads += m_controller.puzzleImporter().importFile(
        file.address, language, file.id,
        [this, file, language](const auto& puzzle) { takeInRead(file, language, puzzle); });
}

void FileImports::takeInRead(const HandedFiles::File& file, const QString& defaultLanguage,
                             const std::shared_ptr<APuzzleObject>& puzzle)
{
    if (puzzle)
        awaitLanguage(*puzzle, defaultLanguage);
    else
        m_handedFiles.forget(file.id);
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
        write(m_controller.puzzleHandler(), provisional);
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
    write(store, puzzle);
}

void FileImports::writeProvisionalRows()
{
    m_haveStoresQueuedTheirReads = true;
    for (const auto& [event, provisional] : std::exchange(m_unwrittenProvisionals, {}))
        write(m_controller.puzzleHandler(), provisional);
}

void FileImports::write(PuzzleHandler& store, const std::shared_ptr<APuzzleObject>& puzzle)
{
    m_writes += store.insertPuzzleIntoDatabase(puzzle, [this, id = puzzle->id()](bool isStored) {
        if (isStored)
            m_handedFiles.forget(id);
    });
}

} // namespace dozu
