/*
 * Takes a puzzle file through loading, parsing, checking and writing as XML, then builds its
 * record and asks the backend for the language of its first across clues. The steps up to `check`
 * are static and work on values, so a worker thread can run them; `takeIn` and what follows change
 * the importer and stay on the UI thread. A record waits in `puzzlesInQueue` under the name of its
 * event until `announce` sets its language, whether an answer came or the default has to serve.
 * Failures travel as `DecodeError`, which some entry points log and others pass on.
 */
#include "games/dozudazodUruzez/import/PuzzleImporter.h"

#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <ranges>
#include <variant>

namespace dozu {
namespace {

QByteArray contentOf(const QString& path)
{
    // Opening a pipe or a device could block for ever.
    if (!QFileInfo(path).isFile())
        throw DecodeError("there is no such file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DecodeError(file.errorString());
    // Tested before reading, so that a huge file is never loaded into memory.
    if (file.size() > largestPuzzleFile)
        throw DecodeError("it is too large for a puzzle");
    return file.readAll();
}

constexpr qsizetype sampledClues = 3;

/// The clues, each followed by a blank.
QString languageSample(const QStringList& firstAcrossClues)
{
    // The callers pass at most three clues, so this lets exactly three through. "A", "B" and "C"
    // become "A B C ".
    if (firstAcrossClues.size() < sampledClues)
        throw DecodeError("it has fewer than three across clues");
    return firstAcrossClues.join(' ') + ' ';
}

QString languageSample(const ParsedPuzzle& puzzle)
{
    QStringList clues;
    for (const ParsedPuzzle::Entry& entry :
         puzzle.words(ParsedPuzzle::Direction::Across) | std::views::take(sampledClues))
        clues << entry.clue;
    return languageSample(clues);
}

/// The same as the file gave, as the puzzle XML holds each clue as it was read.
QString languageSample(const PuzzleDocument& document)
{
    QStringList clues;
    // The across clues come first in `cluePairs`. The limit keeps a down clue from filling in when
    // there are fewer than three across words, so that such a document throws as the file would.
    for (const CluePair& clue :
         document.cluePairs | std::views::take(std::min<qsizetype>(sampledClues, document.wordsAcross.size())))
        clues << clue.info;
    return languageSample(clues);
}

// One string per row, '0' for a white square and '1' for a block: white, block, white gives "010".
// Appending works because `squares` runs through each row from left to right.
QStringList thumbnailOf(const ParsedPuzzle& puzzle)
{
    QStringList rows(puzzle.height());
    for (const QPoint square : puzzle.squares())
        rows[square.y()] += puzzle.isWhite(square) ? '0' : '1';
    return rows;
}

/// Midnight UTC of the local date.
double today()
{
    // At 00:30 on the 3rd in a zone two hours ahead, UTC still has the 2nd, but the result is
    // 00:00 UTC on the 3rd.
    const QDate date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Clock::now())).date();
    return static_cast<double>(date.startOfDay(Qt::UTC).toMSecsSinceEpoch());
}

PuzzleFields fieldsOf(const ParsedPuzzle& puzzle, double id, const QString& xml)
{
    // Case counts, and so does the blank: "  By A. Setter" becomes "A. Setter", while "Byways"
    // stays whole.
    static const QRegularExpression byline("^\\s*By ");
    const QString author = QString(puzzle.author).remove(byline).trimmed();
    const QString title = puzzle.title.trimmed();
    // A title or an author of fewer than two characters after trimming gives way to a fixed text.
    return {.id = id,
            .xml = xml,
            .width = puzzle.width(),
            .height = puzzle.height(),
            .imported = true,
            .publishDate = today(),
            .title = title.size() > 1 ? title : TextHandler::text("import", 1),
            .authorname = author.size() > 1 ? author : TextHandler::text("import", 0),
            .source = ProviderHandler::importedProvider(),
            .difficulty = 0,
            .thumbnail = thumbnailOf(puzzle),
            .info = puzzle.notes.isEmpty() ? QString() : puzzle.notes,
            .solutionIncluded = puzzle.hasSolution};
}

QString decodeLanguage(const FormReply& reply, double id, const QString& defaultLanguage)
{
    if (reply.unescaped("cat") != numberText(id))
        throw DecodeError("it is about another puzzle");
    const QString result = reply.unescaped("result").toUpper();
    if (result == "NONE")
        return defaultLanguage.toUpper();
    // The answer was put in capitals above, so "en" matches "EN". One that is not in the list
    // becomes "NN".
    return Stores::languages.contains(result) ? result : "NN";
}

} // namespace

PuzzleImporter::PuzzleImporter(BackendConnection& connection)
    : m_connection(connection)
{
}

QString PuzzleImporter::languageEvent(double id)
{
    return "puzzel-" + numberText(id) + '-';
}

struct PuzzleImporter::CheckedFile {
    ParsedPuzzle puzzle;
    double id = 0;
    QString xml;
    QString sample;
};

PuzzleImporter::Record PuzzleImporter::importFile(const QString& address, const QString& defaultLanguage)
{
    const auto file = readAnyFormat(address, nextId());
    return file ? takeIn(*file, defaultLanguage) : nullptr;
}

Subscription PuzzleImporter::importFile(const QString& address, const QString& defaultLanguage, double id,
                                        std::function<void(Record)> onDone)
{
    // The first function runs on the worker and holds only copies, not `this`. The second runs on
    // the UI thread, where it may touch the queue and the connection.
    return m_reader.run<std::optional<CheckedFile>>(
        [address, id] { return readAnyFormat(address, id); },
        [this, defaultLanguage, onDone = std::move(onDone)](const std::optional<CheckedFile>& file) {
            onDone(file ? takeIn(*file, defaultLanguage) : nullptr);
        });
}

PuzzleImporter::Record PuzzleImporter::test(const QString& address, const QString& defaultLanguage)
{
    return read(readPuz, address, defaultLanguage);
}

PuzzleImporter::Record PuzzleImporter::testJPZ(const QString& address, const QString& defaultLanguage)
{
    return read(readJpz, address, defaultLanguage);
}

PuzzleImporter::Record PuzzleImporter::testIPUZ(const QString& address, const QString& defaultLanguage)
{
    return read(readIpuz, address, defaultLanguage);
}

/// Touches nothing but the file, so that it can run on any thread.
std::optional<PuzzleImporter::CheckedFile> PuzzleImporter::readAnyFormat(const QString& address, double id)
{
    // An address that is no file URL gives an empty path, which `contentOf` then refuses.
    const QString path = QUrl(address).toLocalFile();
    QString reason = "it is no .puz, .jpz or .ipuz file";
    try {
        const QByteArray bytes = contentOf(path);
        // A reader that gives nothing passes the bytes on to the next. One that throws has
        // recognised its format, so the loop ends there and its reason is the one logged.
        for (const PuzzleReader reader : {readPuz, readJpz, readIpuz}) {
            if (auto file = check(reader(bytes), id))
                return file;
        }
    } catch (const DecodeError& error) {
        reason = error.what();
    }
    qWarning() << "Cannot import" << path << "-" << qUtf8Printable(reason);
    return std::nullopt;
}

std::optional<PuzzleImporter::CheckedFile> PuzzleImporter::check(std::optional<ParsedPuzzle> parsed, double id)
{
    if (!parsed)
        return std::nullopt;
    // Checks that the texts, the sample and the XML are all acceptable before a record exists. The
    // sample and the XML are made first, as the puzzle is moved away at the end.
    parsed->checkTexts();
    QString sample = languageSample(*parsed);
    QString xml = writePuzzleXml(*parsed, id);
    // What would refuse a download refuses an import too.
    decodeIncoming(xml);
    return CheckedFile{.puzzle = std::move(*parsed), .id = id, .xml = std::move(xml), .sample = std::move(sample)};
}

// Catches nothing, unlike `readAnyFormat`: a `DecodeError` reaches the caller.
PuzzleImporter::Record PuzzleImporter::read(PuzzleReader reader, const QString& address, const QString& defaultLanguage)
{
    const auto file = check(reader(contentOf(QUrl(address).toLocalFile())), nextId());
    return file ? takeIn(*file, defaultLanguage) : nullptr;
}

PuzzleImporter::Record PuzzleImporter::takeIn(const CheckedFile& file, const QString& defaultLanguage)
{
    auto puzzle = std::make_shared<APuzzleObject>();
    puzzle->init(fieldsOf(file.puzzle, file.id, file.xml));
    // Only sends the question, so the record is returned before its language is known.
    getLanguage(puzzle, file.sample, defaultLanguage);
    return puzzle;
}

Subscription PuzzleImporter::askLanguageAgain(const Record& puzzle, const QString& defaultLanguage)
{
    using Sample = std::variant<QString, DecodeError>;
    // The XML is copied out here, so the worker does not touch the record. A failure crosses back
    // as a value, which lets the UI thread choose the default.
    return m_reader.run<Sample>(
        [xml = puzzle->xml()]() -> Sample {
            try {
                return languageSample(decodeXML(xml));
            } catch (const DecodeError& error) {
                return error;
            }
        },
        [this, puzzle, defaultLanguage](const Sample& sample) {
            if (const QString* text = std::get_if<QString>(&sample)) {
                getLanguage(puzzle, *text, defaultLanguage);
                return;
            }
            qWarning() << "The language of" << puzzle->title() << "is taken to be" << defaultLanguage
                       << "as its stored puzzle gives nothing to ask with:" << std::get<DecodeError>(sample).what();
            // `getLanguage` is not called on this path, so the record must be queued here:
            // `announce` does nothing for an id that is not in the queue.
            puzzlesInQueue[languageEvent(puzzle->id())] = puzzle;
            announce(puzzle->id(), defaultLanguage);
        });
}

double PuzzleImporter::nextId()
{
    // Two calls at time 5000 give -5000 and -5001. The ids keep falling even when the clock is set
    // back.
    m_lastId = std::min(-Clock::now(), m_lastId - 1);
    return m_lastId;
}

void PuzzleImporter::getLanguage(const Record& puzzle, const QString& sample, const QString& defaultLanguage)
{
    const double id = puzzle->id();
    // Queued before the request goes out, so that the answer finds it. The functions below copy
    // what they need, as they run after this call has returned.
    puzzlesInQueue[languageEvent(id)] = puzzle;

    BackendRequest request(endpoint::translate);
    request.addPlainField("def", defaultLanguage).addPlainField("cat", numberText(id));
    request.add("cat", id).addEscaped("term", sample);
    const auto readAnswer = [=](const FormReply& reply) { return decodeLanguage(reply, id, defaultLanguage); };
    const auto takeAnswer = [=, this](const QString& language) { announce(id, language); };
    const auto takeDefault = [=, this] { announce(id, defaultLanguage); };
    m_connection.send(request,
                      {.onReply = {readAnswer, takeAnswer}, .onFailure = takeDefault, .onBadReply = takeDefault});
}

void PuzzleImporter::announce(double id, const QString& language)
{
    const auto waiting = puzzlesInQueue.find(languageEvent(id));
    // The record has been taken out already, so a further answer changes nothing.
    if (waiting == puzzlesInQueue.end())
        return;
    // Set before the event, whose handler reads it. The handler may erase the entry, so `waiting`
    // must not be used after the dispatch.
    waiting->second->setLanguage(language);
    dispatchEvent(languageEvent(id));
}

} // namespace dozu
