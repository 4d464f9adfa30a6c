#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/HandedFiles.h"
#include "nativeExtensions/contentLoader/ContentLoader.h"

#include <map>

namespace dozu {

/// Takes the files that are opened with the app through the importer into the stores, and offers them for play.
/// Each file is recorded before it is read, and forgotten once a row of its puzzle is stored or the file is refused,
/// so that however the app ends, the next start finishes it.
class FileImports {
public:
    /// Takes files from now on, whatever becomes of the stores' reads, and finishes those that an earlier run left
    /// recorded. The stores and the dialogs exist.
    explicit FileImports(DozudazodUruzez& controller);
    /// Writes the rows that still wait for the stores' reads. A file that is still being read stays recorded for the
    /// next start; nothing waits for it.
    ~FileImports();

private:
    void puzzleImport(const QStringList& arguments);
    void finishUnlessStored(const HandedFiles::File& file);
    void read(const HandedFiles::File& file);
    void takeInRead(const HandedFiles::File& file, const QString& defaultLanguage,
                    const std::shared_ptr<APuzzleObject>& puzzle);
    void awaitLanguage(const APuzzleObject& puzzle, const QString& defaultLanguage);
    void puzzelLangDeterminedAfterImport(const QString& event);
    void writeProvisionalRows();
    /// Forgets the file of the puzzle once the row is stored.
    void write(PuzzleHandler& store, const std::shared_ptr<APuzzleObject>& puzzle);

    DozudazodUruzez& m_controller;
    std::optional<ContentLoader> m_contentLoader;
    HandedFiles m_handedFiles;
    Subscription m_invocations;
    Subscriptions m_reads;
    Subscriptions m_writes;
    std::map<QString, Subscription> m_awaitedEvents;
    /// The rows that keep an import over a kill while its language is asked for, by the event that ends the asking.
    std::map<QString, std::shared_ptr<APuzzleObject>> m_unwrittenProvisionals;
    bool m_haveStoresQueuedTheirReads = false;
    Subscription m_loading;
};

} // namespace dozu
