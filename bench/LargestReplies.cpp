/*
 * Builds form bodies for the backend client to decode, from generated crosswords and filler text
 * or from bare runs of fields. In the batch of large puzzles one generator with a fixed seed
 * supplies letters and texts in turn, so an added or moved draw changes whatever is drawn after
 * it. The functions that take a size reach it in different ways: by cutting the body, by stopping
 * early or by lowering a guess.
 */
#include "LargestReplies.h"

#include "dev-backend/Crossword.h"
#include "dev-backend/FormWriter.h"
#include "games/dozudazodUruzez/backend/DownloadQueue.h"

#include <QRandomGenerator>

namespace dozu::bench {
namespace {

constexpr int largestSide = 21;
constexpr int clueLength = 200;
// Fills counts and ratings as well as dates, so each of them is a number of thirteen digits.
constexpr double someTime = 1.7e12;

/// Words of the four languages, with the signs that escaping makes longest.
QString longText(QRandomGenerator& random, int length)
{
    static const QStringList words{"Straße", "clue,", "über", "l'été", "grid;", "(3,4)", "\"quoted\"", "—",
                                   "niño",   "and",   "of",   "the",   "¿qué?", "100%",  "a&b",        "x=y"};
    QString text;
    // Overshoots by at most one word and its space and is then cut, so the text has exactly
    // `length` UTF-16 units, perhaps ending inside a word.
    while (text.size() < length)
        text += words[static_cast<int>(random.bounded(words.size()))] + ' ';
    text.truncate(length);
    return text;
}

dev::Crossword largestCrossword(QRandomGenerator& random)
{
    constexpr int blockSpacing = 7;
    dev::Crossword crossword;
    for (int y = 0; y < largestSide; ++y) {
        QString row;
        for (int x = 0; x < largestSide; ++x) {
            // Each row moves the blocks three squares to the left: row 0 has them at x = 6, 13 and
            // 20, row 1 at x = 3, 10 and 17. As 3 and 7 share no factor, a column has a block in
            // every seventh square too, so no word is longer than six letters.
            const bool isBlock = (x + 3 * y) % blockSpacing == blockSpacing - 1;
            row += isBlock ? QChar(u'#') : QChar(u'A' + random.bounded(26));
        }
        crossword.rows << row;
    }
    // Clues are keyed by answer, so an answer that occurs twice in the grid has one clue.
    for (const auto& entry : crossword.entries())
        crossword.clues[entry.answer] = longText(random, clueLength);
    return crossword;
}

void writeProvider(dev::FormWriter& form, QRandomGenerator& random)
{
    constexpr int infoLength = 3000;
    constexpr int lineLength = 100;
    form.number("id", 1);
    for (const char* key : {"sumRatings", "noRatings", "puzzlesProvidedNo", "numberOfSubscribers",
                            "noPuzzlesPlayedWeekly", "noPuzzlesFinishedWeekly", "noPuzzlesNewLastWeek", "popularity",
                            "lastPublication", "numberOfPlayAllTime", "providerSince", "pictureId"})
        form.number(key, someTime);
    form.escaped("history", "52ü58ü55ü64ü71ü69ü78ü84ü81ü90ü94ü97");
    for (const char* key : {"denotation", "country", "slogan", "website", "facebook", "twitter"})
        form.escaped(key, longText(random, lineLength));
    form.escaped("info", longText(random, infoLength));
    form.escaped("languages", "EN");
}

// Opens no entry itself: the caller begins the entry first, then has its fields written here.
// writeProvider works the same way.
void writePuzzle(dev::FormWriter& form, QRandomGenerator& random, double id)
{
    constexpr int notesLength = 2000;
    constexpr int titleLength = 100;
    const dev::Crossword crossword = largestCrossword(random);
    form.number("id", id);
    for (const char* key : {"avgRatingSum", "noComments", "noRatings", "stars1", "stars2", "stars3", "stars4", "stars5",
                            "downloadDate", "publishDate"})
        form.number(key, someTime);
    form.escaped("xml", crossword.toXml(true));
    form.text("solution", "true");
    form.number("width", largestSide);
    form.number("height", largestSide);
    form.escaped("title", longText(random, titleLength));
    form.escaped("type", "prize");
    form.escaped("authorname", longText(random, titleLength));
    form.number("difficulty", 5);
    form.escaped("thumbnail", crossword.thumbnail().join(u'ü'));
    form.escaped("info", longText(random, notesLength));
    form.number("prizeDrawId", 1);
}

} // namespace

// Field names are the index in base 36, which keeps them distinct and short: "0=&1=&" and so on.
// Needs a size of at least 1, as the last byte may be replaced.
QByteArray tinyFields(qint64 size)
{
    QByteArray body;
    body.reserve(size);
    for (int index = 0; body.size() < size; ++index)
        body += QByteArray::number(index, 36) + "=&";
    body.truncate(size);
    // The cut can fall inside a field. For a size of 4, "0=&1=&" becomes "0=&1" and then "0=&=",
    // so the body ends in a field with a separator rather than in a bare name.
    if (!body.endsWith('&'))
        body.back() = '=';
    return body;
}

QByteArray batchOfLargePuzzles(double firstId)
{
    // The fixed seed gives the same draws in every run, which keeps timings comparable between
    // runs.
    QRandomGenerator random(1);
    dev::FormWriter form;
    form.escaped("language", "EN");
    for (int index = 0; index < DownloadQueue::largestBatch; ++index) {
        form.beginEntry("puzzle", index);
        writePuzzle(form, random, firstId + index);
        form.beginEntry("provider", index);
        writeProvider(form, random);
        form.beginEntry("prizeDraw", index);
        form.number("deadLine", someTime);
        form.escaped("prizeIds", "1,2,3ü4,5ü6");
        form.escaped("info", longText(random, clueLength));
    }
    return form.body();
}

std::pair<QByteArray, int> batchOfSmallPuzzles(double firstId, qint64 size)
{
    constexpr qint64 largestEntry = 2000;
    dev::Crossword crossword;
    crossword.rows = QStringList{"AB"};
    crossword.clues["AB"] = "Two letters";
    const QString xml = crossword.toXml(true);
    dev::FormWriter form;
    form.escaped("language", "EN");
    int count = 0;
    // An entry is begun only while 2,000 bytes are still free, so the body stays within `size` as
    // long as a puzzle and its provider take no more than that together. For a size of 10,000 the
    // last entry begins below 8,000 bytes.
    for (; form.body().size() < size - largestEntry; ++count) {
        form.beginEntry("puzzle", count);
        form.number("id", firstId + count);
        form.number("width", crossword.width());
        form.number("height", crossword.height());
        for (const char* key : {"publishDate", "difficulty", "avgRatingSum", "noComments", "noRatings", "downloadDate",
                                "stars1", "stars2", "stars3", "stars4", "stars5", "prizeDrawId"})
            form.number(key, 0);
        for (const char* key : {"title", "authorname", "thumbnail"})
            form.escaped(key, {});
        form.text("solution", "true");
        form.escaped("type", "normal");
        form.escaped("xml", xml);
        form.beginEntry("provider", count);
        for (const char* key :
             {"id", "providerSince", "sumRatings", "noRatings", "puzzlesProvidedNo", "numberOfSubscribers",
              "noPuzzlesPlayedWeekly", "noPuzzlesFinishedWeekly", "noPuzzlesNewLastWeek", "pictureId", "popularity",
              "lastPublication", "numberOfPlayAllTime"})
            form.number(key, 1);
        form.escaped("denotation", "Ann");
        form.escaped("languages", "EN");
    }
    return {form.body(), count};
}

QByteArray catalogue(double firstId, int count)
{
    dev::FormWriter form;
    form.escaped("language", "EN");
    form.number("puzzlesFoundNo", count);
    for (int index = 0; index < count; ++index)
        form.number(QString("p%1uzzle").arg(index), firstId + index);
    return form.body();
}

QByteArray catalogueOfSize(double firstId, qint64 size)
{
    // The count's digits and the ids' grow slowly: a guess from the length of the first id, then one correction.
    const qint64 perId = catalogue(firstId, 2).size() - catalogue(firstId, 1).size();
    // perId compares a body of two ids with one of a single id, so it is the length of one more
    // field. The language and the count are not subtracted from the size, so the guess can be too
    // high and the loop lowers it.
    int count = static_cast<int>(size / perId);
    // With 95 bytes too many and 30 per id, 95 / 30 + 1 = 4 ids are dropped. The 1 makes each pass
    // lower the count even if the excess is shorter than one id.
    while (catalogue(firstId, count).size() > size)
        count -= static_cast<int>((catalogue(firstId, count).size() - size) / perId) + 1;
    return catalogue(firstId, count);
}

} // namespace dozu::bench
