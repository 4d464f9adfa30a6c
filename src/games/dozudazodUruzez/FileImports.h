#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "nativeExtensions/contentLoader/ContentLoader.h"

#include <deque>
#include <map>

namespace dozu {

/// Takes the files that are opened with the app through the importer into the stores, and offers them for play.
class FileImports {
public:
    /// Takes files from now on, whatever becomes of the stores' reads. The stores and the dialogs exist.
    explicit FileImports(DozudazodUruzez& controller);
    /// Writes the rows that still wait for the stores' reads, so that the next start finds the imports under way. A
    /// file that is still being read is read to its end first.
    ~FileImports();

private:
    struct OpenedFile {
        QString address;
        QString defaultLanguage;
    };

    void puzzleImport(const QStringList& arguments);
    void read(OpenedFile file);
    void takeInRead(const std::shared_ptr<APuzzleObject>& puzzle);
    void awaitLanguage(const APuzzleObject& puzzle, const QString& defaultLanguage);
    void puzzelLangDeterminedAfterImport(const QString& event);
    void writeProvisionalRows();

    DozudazodUruzez& m_controller;
    std::optional<ContentLoader> m_contentLoader;
    Subscription m_invocations;
    /// The files on the importer's worker, in the order in which they were opened and will be taken in.
    std::deque<OpenedFile> m_beingRead;
    Subscriptions m_reads;
    std::map<QString, Subscription> m_awaitedEvents;
    /// The rows that keep an import over a kill while its language is asked for, by the event that ends the asking.
    std::map<QString, std::shared_ptr<APuzzleObject>> m_unwrittenProvisionals;
    bool m_haveStoresQueuedTheirReads = false;
    Subscription m_loading;
};

} // namespace dozu
