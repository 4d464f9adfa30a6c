/*
 * Makes puzzles, providers and boards from grids written as rows of letters. `wordsOf` finds and
 * numbers the words, and both `puzzleXml` and `ipuzOf` build on it, so the two formats agree on
 * numbers and clues. `puzzleFields` wraps the XML in a full set of fields, which a test can change
 * before `puzzle` turns them into a record; `providerFields` and `provider` pair up in the same
 * way. Grids need at least one row, and rows of equal length.
 */
#include "support/stores/SamplePuzzles.h"

#include "platform/codec/Escape.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dozu::sample {
namespace {

constexpr QChar block = u'.';
// In milliseconds since 1970, at midnight UTC.
constexpr double firstOfMarch2023 = 1677628800000;

int widthOf(const QStringList& grid)
{
    return static_cast<int>(grid.front().size());
}

// Squares outside the grid count as blocks: `value` gives an empty row for a missing one, and the
// column is checked against the row's own size. Callers can therefore step over any edge without a
// check.
QChar letterAt(const QStringList& grid, QPoint square)
{
    const QString row = grid.value(square.y());
    return square.x() >= 0 && square.x() < row.size() ? row[square.x()] : block;
}

/// Empty unless a word starts on the square.
QString answerFrom(const QStringList& grid, QPoint square, QPoint step)
{
    // A word starts only after a block or the edge, so a square in the middle of a word gives
    // nothing. A block gives nothing either, as the loop ends at once, and a lone letter is
    // dropped at the end.
    QString answer;
    if (letterAt(grid, square - step) == block) {
        for (; letterAt(grid, square) != block; square += step)
            answer += letterAt(grid, square);
    }
    return answer.size() > 1 ? answer : QString();
}

QString squareList(const QString& list, const QString& entry, const QList<QPoint>& squares)
{
    // Without squares the outer element is still written, but empty. Coordinates go in as they
    // are, negative ones too.
    QString entries;
    for (const QPoint square : squares)
        entries += QString(R"(<%1 x="%2" y="%3"/>)").arg(entry).arg(square.x()).arg(square.y());
    return QString("<%1>%2</%1>").arg(list, entries);
}

} // namespace

QStringList gridOfSide(int side)
{
    // Starts as `side` empty rows, which the loop fills. The black squares shift two to the left
    // with each row: x = 5 in row 0, x = 3 in row 1, x = 1 in row 2.
    QStringList grid(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            grid[y] += (x + 2 * y) % 7 == 5 ? block : QChar(u'A' + (5 * x + 3 * y) % 26);
    }
    return grid;
}

QString solutionKey(const QList<QPoint>& squares)
{
    return squareList("solutionsKeys", "solutionsKeyCoord", squares);
}

QString circles(const QList<QPoint>& squares)
{
    return squareList("nytcircles", "nytcircle", squares);
}

std::vector<GridWord> wordsOf(const QStringList& grid)
{
    // The words come in reading order of their first squares, across before down on the same
    // square, so the numbers never fall. A square that starts two words uses up one number: "AB"
    // over "C." gives AB across and AC down, both as 1.
    std::vector<GridWord> words;
    int number = 1;
    for (int y = 0; y < grid.size(); ++y) {
        for (int x = 0; x < widthOf(grid); ++x) {
            bool isNumbered = false;
            for (const bool across : {true, false}) {
                const QString answer = answerFrom(grid, {x, y}, across ? QPoint(1, 0) : QPoint(0, 1));
                if (answer.isEmpty())
                    continue;
                isNumbered = true;
                words.push_back({.start = {x, y}, .number = number, .across = across, .answer = answer});
            }
            number += isNumbered;
        }
    }
    return words;
}

QString puzzleXml(const QStringList& grid, const XmlOptions& options)
{
    QString across;
    QString down;
    // The length is that of the plain answer, not of the escaped text: "A&B" has length 3 though
    // more characters are written. All values go in with one call of `arg`, so a "%" in an answer
    // is not taken for a marker. `extraElements` is inserted unescaped and must be valid XML
    // itself.
    for (const GridWord& word : wordsOf(grid)) {
        const QString direction = word.across ? "across" : "down";
        (word.across ? across : down) +=
            QString(R"(<word x="%1" y="%2" no="%3" info="Clue %3 %4" length="%5">%6</word>)")
                .arg(QString::number(word.start.x()), QString::number(word.start.y()), QString::number(word.number),
                     direction, QString::number(word.answer.size()),
                     options.withSolution ? word.answer.toHtmlEscaped() : "#");
    }
    return QString(R"(<dozudazodUruzez width="%1" height="%2"><across>%3</across><down>%4</down>%5</dozudazodUruzez>)")
        .arg(QString::number(widthOf(grid)), QString::number(grid.size()), across, down, options.extraElements);
}

QByteArray ipuzOf(const QStringList& grid, const QString& title)
{
    // The numbers are collected by square first, because the rows below need them in grid order. A
    // square that starts two words is set twice, to the same number.
    QHash<QPoint, int> numbers;
    QJsonArray acrossClues;
    QJsonArray downClues;
    for (const GridWord& word : wordsOf(grid)) {
        numbers[word.start] = word.number;
        const QString clue = QString("Clue %1 %2").arg(word.number).arg(word.across ? "across" : "down");
        (word.across ? acrossClues : downClues).append(QJsonArray{word.number, clue});
    }
    QJsonArray puzzle;
    QJsonArray solution;
    for (int y = 0; y < grid.size(); ++y) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        for (int x = 0; x < widthOf(grid); ++x) {
            const QChar letter = grid[y][x];
            // A white square where no word starts is missing from `numbers` and gets 0. "AB" over
            // "C." gives the rows [1, 0] and [0, "#"].
            puzzleRow.append(letter == block ? QJsonValue("#") : QJsonValue(numbers.value({x, y})));
            solutionRow.append(letter == block ? QString("#") : QString(letter));
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
    }
    const QJsonObject root{
        {"title", title},
        {"author", "Ada Setter"},
        {"dimensions", QJsonObject{{"width", widthOf(grid)}, {"height", static_cast<int>(grid.size())}}},
        {"puzzle", puzzle},
        {"solution", solution},
        {"clues", QJsonObject{{"Across", acrossClues}, {"Down", downClues}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

PuzzleFields puzzleFields(double id, const QStringList& grid, const XmlOptions& options)
{
    // A copy of the grid, rewritten in place with 1 for a block and 0 for any other square: "CAT."
    // becomes "0001".
    QStringList thumbnail = grid;
    for (QString& row : thumbnail)
        std::ranges::transform(row, row.begin(), [](QChar square) { return QChar(square == block ? u'1' : u'0'); });

    return {.id = id,
            .xml = puzzleXml(grid, options),
            .width = widthOf(grid),
            .height = static_cast<int>(grid.size()),
            .imported = id < 0,
            .publishDate = firstOfMarch2023,
            .title = "Puzzle " + numberText(id),
            .authorname = "Ada",
            .language = "EN",
            .thumbnail = thumbnail,
            .solutionIncluded = options.withSolution};
}

std::shared_ptr<APuzzleObject> puzzle(PuzzleFields fields)
{
    auto record = std::make_shared<APuzzleObject>();
    record->init(std::move(fields));
    return record;
}

ProviderFields providerFields(double id, const QString& name)
{
    return {.id = id,
            .denotation = name,
            .averageRating = 0,
            .noRatings = 0,
            .providerSince = firstOfMarch2023,
            .pictureId = 1,
            .popularity = 0,
            .languages = "EN",
            .lastPublication = 0,
            .numberOfPlayAllTime = 0};
}

std::shared_ptr<PuzzleProvider> provider(ProviderFields fields)
{
    auto record = std::make_shared<PuzzleProvider>();
    record->init(std::move(fields));
    return record;
}

BoardSnapshot board(const QStringList& solution, const QStringList& letters)
{
    // `letters` is read only where the solution has no block, and must have a character there; a
    // space stands for a square not yet filled in. The squares are stored row by row, so (x, y)
    // lies at y * width + x: with a width of 4, (1, 2) is number 9.
    BoardSnapshot snapshot{.width = widthOf(solution)};
    for (int y = 0; y < solution.size(); ++y) {
        for (int x = 0; x < snapshot.width; ++x) {
            const QChar wanted = solution[y][x];
            const bool isBlock = wanted == block;
            const QChar written = isBlock ? u' ' : letters[y][x];
            // A wrong letter is an error, but an empty square is neither solved nor an error. A
            // block counts as empty, and since a space never equals the block's sign, it is not
            // solved either.
            snapshot.squares.push_back({.state = {.character = written,
                                                  .tempcharacter = " ",
                                                  .userSolved = written == wanted,
                                                  .error = written != wanted && written != u' ',
                                                  .solutioncharachter = isBlock ? QString() : wanted},
                                        .isBlock = isBlock,
                                        .isSolved = written == wanted});
        }
    }
    return snapshot;
}

} // namespace dozu::sample
