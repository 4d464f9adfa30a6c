#include "games/dozudazodUruzez/FileImports.h"

#include "games/dozudazodUruzez/import/PuzzleImporter.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/display/Stage.h"

#include <QUrl>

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
    m_invocations = AppShell::myStage().onInvoke([this](const HandedFiles::File& file) { puzzleImport(file); });
}

FileImports::~FileImports()
{
    // An orderly end says nothing of the file.
    if (m_reading)
        m_handedFiles.setTries(m_reading->id, m_reading->earlierTries);
}

void FileImports::puzzleImport(const HandedFiles::File& file)
{
    if (!isAddress(file.address)) {
        m_handedFiles.forget(file.id);
        return;
    }
    const auto address = m_contentLoader ? m_contentLoader->getURI(file.address) : std::nullopt;
    if (!address) {
        qWarning() << "Cannot import" << file.address << "- the address leads to no file";
        m_handedFiles.forget(file.id);
        return;
    }
    m_reads += m_controller.stores().askStoredPuzzle(
        file.id, [this, file, address = *address](const auto& stored) { finish(file, address, stored); });
}

/// An earlier run may have ended at any step of the import: before its row, with the row of a puzzle whose language
/// is still to be asked, or after the whole row, which is not stored again.
void FileImports::finish(const HandedFiles::File& file, const QString& address,
                         const std::shared_ptr<APuzzleObject>& storedPuzzle)
{
    if (!storedPuzzle)
        read(file, address);
    else if (storedPuzzle->language().isEmpty())
        askLanguageAgain(storedPuzzle);
    else
        m_handedFiles.forget(file.id);
}

/// One file at a time, so that a try is counted for the file being read and for no other.
void FileImports::read(const HandedFiles::File& file, const QString& address)
{
    m_unread.push_back({file, address});
    if (!m_reading)
        readNext();
}

/// On the worker, so that no file stops the app while it is read.
void FileImports::readNext()
{
    while (!m_reading && !m_unread.empty()) {
        const auto [file, address] = m_unread.front();
        m_unread.pop_front();
        if (file.tries >= mostTries) {
            qWarning() << "Cannot import" << QUrl(address).toLocalFile()
                       << "- the app ended while it was read at each of" << mostTries << "starts";
            m_handedFiles.forget(file.id);
            continue;
        }
        // On the disk before the read, which may end the app. A disk that refuses it keeps no file from being read.
        m_handedFiles.setTries(file.id, file.tries + 1);
        m_reading = Reading{file.id, file.tries};
        m_reads += m_handedFiles.afterTryingToRecord([this, id = file.id, address](bool isWritten) {
            if (!isWritten)
                qWarning() << "Reading" << QUrl(address).toLocalFile()
                           << "although the disk refused its try: should the read end the app, it may be read as "
                              "often again";
            m_reads += m_controller.puzzleImporter().importFile(
                address, m_controller.puzzleHandler().myLanguage(), id, [this, id](const auto& puzzle) {
                    // The read is over, and did not end the app.
                    m_handedFiles.setTries(id, std::exchange(m_reading, std::nullopt)->earlierTries);
                    takeInRead(id, puzzle);
                    readNext();
                });
        });
    }
}

void FileImports::takeInRead(double id, const std::shared_ptr<APuzzleObject>& puzzle)
{
    if (!puzzle) {
        m_handedFiles.forget(id);
        return;
    }
    // Should the app end before the answer comes, the next start finds this row and asks again, whether the file is
    // still there or not. No store takes in a row without a language as a puzzle of its own.
    const auto provisional = std::make_shared<APuzzleObject>();
    provisional->init(puzzle->fields());
    provisional->setLanguage({});
    m_controller.puzzleHandler().insertPuzzleIntoDatabase(provisional);
    awaitLanguage(id);
}

void FileImports::askLanguageAgain(const std::shared_ptr<APuzzleObject>& provisional)
{
    m_reads += m_controller.puzzleImporter().askLanguageAgain(provisional, m_controller.puzzleHandler().myLanguage());
    awaitLanguage(provisional->id());
}

void FileImports::awaitLanguage(double id)
{
    const QString event = PuzzleImporter::languageEvent(id);
    m_awaitedEvents[event] =
        m_controller.puzzleImporter().listen(event, [this, event] { puzzelLangDeterminedAfterImport(event); });
}

/// The import is over once this row is stored, and only then is the puzzle listed and offered: a row that the database
/// refuses keeps the file recorded, so that the next start imports it.
void FileImports::puzzelLangDeterminedAfterImport(const QString& event)
{
    const auto puzzle = m_controller.puzzleImporter().puzzlesInQueue.extract(event).mapped();
    m_awaitedEvents.erase(event);
    PuzzleHandler& store = *m_controller.stores().puzzleHandlerOf(puzzle->language());
    m_writes += store.insertPuzzleIntoDatabase(puzzle, [this, puzzle](bool isStored) {
        if (!isStored) {
            qWarning() << "The puzzle" << puzzle->title()
                       << "imported from a file is not stored, as the database "
                          "refused its row: the file stays recorded, for the next start to import";
            return;
        }
        m_controller.showImportDialog(puzzle);
        m_controller.stores().puzzleHandlerOf(puzzle->language())->addPuzzle({puzzle});
        m_handedFiles.forget(puzzle->id());
    });
}

} // namespace dozu
