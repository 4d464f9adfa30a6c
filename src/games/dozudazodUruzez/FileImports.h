#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "nativeExtensions/contentLoader/ContentLoader.h"
#include "platform/device/HandedFiles.h"

#include <deque>
#include <map>
#include <optional>

namespace dozu {

/// Takes the files that are opened with the app through the importer into the stores, and offers them for play.
/// Each file stays recorded from its hand-over until its import is over: its language settled and its row stored, which
/// is when the puzzle is listed and offered, or the file refused. So however the app ends, and whatever the disk
/// refuses, the next start finishes it.
class FileImports {
public:
    /// A file is refused once the app has ended otherwise than in order while reading it, at this many starts: a
    /// file that ends the app whenever it is read would keep it from ever starting usefully.
    static constexpr int mostTries = 3;

    /// Takes files from now on, whatever becomes of the stores' reads, and finishes those that an earlier run left
    /// recorded, which the stage hands over first. The stores and the dialogs exist.
    explicit FileImports(DozudazodUruzez& controller);
    /// A file that is still being read stays recorded for the next start, and its read does not count as a try;
    /// nothing waits for it.
    ~FileImports();

private:
    void puzzleImport(const HandedFiles::File& file);
    void finish(const HandedFiles::File& file, const QString& address,
                const std::shared_ptr<APuzzleObject>& storedPuzzle);
    void read(const HandedFiles::File& file, const QString& address);
    void readNext();
    void takeInRead(double id, const std::shared_ptr<APuzzleObject>& puzzle);
    void askLanguageAgain(const std::shared_ptr<APuzzleObject>& provisional);
    void awaitLanguage(double id);
    void puzzelLangDeterminedAfterImport(const QString& event);

    DozudazodUruzez& m_controller;
    std::optional<ContentLoader> m_contentLoader;
    HandedFiles m_handedFiles;
    struct Unread {
        HandedFiles::File file;
        QString address;
    };
    /// The file being read, and its tries as they were before its read began.
    struct Reading {
        double id;
        int earlierTries;
    };

    std::deque<Unread> m_unread;
    std::optional<Reading> m_reading;
    Subscription m_invocations;
    Subscriptions m_reads;
    Subscriptions m_writes;
    std::map<QString, Subscription> m_awaitedEvents;
};

} // namespace dozu
