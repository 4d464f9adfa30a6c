#pragma once

#include "games/dozudazodUruzez/import/Readers.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "platform/events/Worker.h"

#include <map>

namespace dozu {

class BackendConnection;

/// Turns puzzle files into records and asks the backend for their language. Every record ends with one
/// `languageEvent`, never inside the reader's call: with the default language when no usable answer comes.
class PuzzleImporter : public EventDispatcher {
public:
    using Record = std::shared_ptr<APuzzleObject>;

    explicit PuzzleImporter(BackendConnection& connection);

    /// "puzzel-" + id + "-".
    static QString languageEvent(double id);

    /// Offers the file to each reader in turn. When none takes it, the result is null and one line in the log says why.
    Record importFile(const QString& address, const QString& defaultLanguage);

    /// The same for a puzzle of the given id, read and checked on a worker thread: `onDone` gets the result on the UI
    /// thread in a later turn, and the files of several calls end in the order of the calls. The UI thread only takes
    /// the checked puzzle in. Nothing waits for a file that is being read when the importer ends.
    Subscription importFile(const QString& address, const QString& defaultLanguage, double id,
                            std::function<void(Record)> onDone);

    /// Asks once more for the language of a puzzle whose file was read in an earlier run, with the sample that the
    /// reading took, found in its puzzle XML on the worker thread. Ends with its `languageEvent` as `importFile` does;
    /// with the default language when the XML gives no sample.
    Subscription askLanguageAgain(const Record& puzzle, const QString& defaultLanguage);

    /// The id of the next puzzle: minus the time, and one further down for each import within the same millisecond.
    double nextId();

    /// These read a .puz, a .jpz and an .ipuz file, and call `getLanguage` for the record. They give null for a file
    /// of another format, and throw `DecodeError` for one that cannot be read or played.
    Record test(const QString& address, const QString& defaultLanguage);
    Record testJPZ(const QString& address, const QString& defaultLanguage);
    Record testIPUZ(const QString& address, const QString& defaultLanguage);

    void getLanguage(const Record& puzzle, const QString& sample, const QString& defaultLanguage = "EN");

    /// The records that wait for their language, by the name of their event. Whoever handles it takes the record out.
    std::map<QString, Record> puzzlesInQueue;

private:
    /// A file's puzzle as a worker leaves it: read, checked and written as puzzle XML.
    struct CheckedFile;

    static std::optional<CheckedFile> readAnyFormat(const QString& address, double id);
    static std::optional<CheckedFile> check(std::optional<ParsedPuzzle> parsed, double id);
    Record read(PuzzleReader reader, const QString& address, const QString& defaultLanguage);
    Record takeIn(const CheckedFile& file, const QString& defaultLanguage);
    void announce(double id, const QString& language);

    BackendConnection& m_connection;
    double m_lastId = 0;
    Worker m_reader{Worker::AtExit::Dropped};
};

} // namespace dozu
