#pragma once

#include "games/dozudazodUruzez/model/APuzzleObject.h"

#include <QPoint>

/// Records for tests. A grid is one text per row: a letter for each white square and "." for a block.
namespace dozu::sample {

/// Three by three without blocks: CAT, ORE and WED across; COW, ARE and TED down.
inline const QStringList smallGrid{"CAT", "ORE", "WED"};

/// A square grid of any size, with a regular pattern of blocks.
QStringList gridOfSide(int side);

/// Extra elements for a solution key, in which (-1, -1) is a gap, and for circled squares.
QString solutionKey(const QList<QPoint>& squares);
QString circles(const QList<QPoint>& squares);

struct XmlOptions {
    /// Without the solution every answer is "#".
    bool withSolution = true;
    /// Further children of the root, such as `solutionsKeys` or `nytcircles`.
    QString extraElements;
};

/// One run of two or more letters.
struct GridWord {
    QPoint start;
    int number = 0;
    bool across = true;
    QString answer;
};

/// The words of a grid, numbered as in print, in the order of their first squares, across before down.
std::vector<GridWord> wordsOf(const QStringList& grid);

/// Every word has a clue such as "Clue 1 across".
QString puzzleXml(const QStringList& grid, const XmlOptions& options = {});

/// The same words and clues as an .ipuz file, by Ada Setter.
QByteArray ipuzOf(const QStringList& grid, const QString& title);

/// An English puzzle "Puzzle <id>" by "Ada", published on 1 March 2023, without a constructor.
PuzzleFields puzzleFields(double id, const QStringList& grid = smallGrid, const XmlOptions& options = {});
std::shared_ptr<APuzzleObject> puzzle(PuzzleFields fields);

/// An active English constructor with the first packaged picture and no ratings, plays or publications.
ProviderFields providerFields(double id, const QString& name);
std::shared_ptr<PuzzleProvider> provider(ProviderFields fields);

/// A board on which `letters`, laid out like `solution`, stand in pen; a blank is an empty square.
BoardSnapshot board(const QStringList& solution, const QStringList& letters);

} // namespace dozu::sample
