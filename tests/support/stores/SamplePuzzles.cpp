#include "support/stores/SamplePuzzles.h"

#include "platform/codec/Escape.h"

namespace dozu::sample {
namespace {

constexpr QChar block = u'.';
constexpr double firstOfMarch2023 = 1677628800000;

int widthOf(const QStringList& grid)
{
    return static_cast<int>(grid.front().size());
}

QChar letterAt(const QStringList& grid, QPoint square)
{
    const QString row = grid.value(square.y());
    return square.x() >= 0 && square.x() < row.size() ? row[square.x()] : block;
}

/// Empty unless a word starts on the square.
QString answerFrom(const QStringList& grid, QPoint square, QPoint step)
{
    QString answer;
    if (letterAt(grid, square - step) == block) {
        for (; letterAt(grid, square) != block; square += step)
            answer += letterAt(grid, square);
    }
    return answer.size() > 1 ? answer : QString();
}

QString squareList(const QString& list, const QString& entry, const QList<QPoint>& squares)
{
    QString entries;
    for (const QPoint square : squares)
        entries += QString(R"(<%1 x="%2" y="%3"/>)").arg(entry).arg(square.x()).arg(square.y());
    return QString("<%1>%2</%1>").arg(list, entries);
}

} // namespace

QStringList gridOfSide(int side)
{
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

QString puzzleXml(const QStringList& grid, const XmlOptions& options)
{
    struct Direction {
        QString name;
        QPoint step;
        QString words;
    };
    Direction across{"across", {1, 0}};
    Direction down{"down", {0, 1}};

    int number = 1;
    for (int y = 0; y < grid.size(); ++y) {
        for (int x = 0; x < widthOf(grid); ++x) {
            bool isNumbered = false;
            for (Direction* direction : {&across, &down}) {
                const QString answer = answerFrom(grid, {x, y}, direction->step);
                if (answer.isEmpty())
                    continue;
                isNumbered = true;
                direction->words +=
                    QString(R"(<word x="%1" y="%2" no="%3" info="Clue %3 %4" length="%5">%6</word>)")
                        .arg(QString::number(x), QString::number(y), QString::number(number), direction->name,
                             QString::number(answer.size()), options.withSolution ? answer.toHtmlEscaped() : "#");
            }
            number += isNumbered;
        }
    }
    return QString(R"(<dozudazodUruzez width="%1" height="%2"><across>%3</across><down>%4</down>%5</dozudazodUruzez>)")
        .arg(QString::number(widthOf(grid)), QString::number(grid.size()), across.words, down.words,
             options.extraElements);
}

PuzzleFields puzzleFields(double id, const QStringList& grid, const XmlOptions& options)
{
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
    BoardSnapshot snapshot{.width = widthOf(solution)};
    for (int y = 0; y < solution.size(); ++y) {
        for (int x = 0; x < snapshot.width; ++x) {
            const QChar wanted = solution[y][x];
            const bool isBlock = wanted == block;
            const QChar written = isBlock ? u' ' : letters[y][x];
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
