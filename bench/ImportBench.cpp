/*
 * Measures the import of a .puz file from bytes to puzzle XML: a synthetic file is built once,
 * outside the timing, then parsed and written out as XML in each sample.
 */
#include "Figure.h"
#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"
#include "games/dozudazodUruzez/import/Readers.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "support/stores/PuzzleFiles.h"
#include "support/stores/SamplePuzzles.h"

namespace dozu {
namespace {

QByteArray sundaySizedFile()
{
    constexpr int side = 21;
    const QStringList grid = sample::gridOfSide(side);
    // The grid goes through the XML and back to learn how many words it has, so that the file gets
    // one clue for each.
    const auto wordCount = std::ssize(decodeXML(sample::puzzleXml(grid)).cluePairs);
    return sample::PuzFile{.grid = grid.join('\n').toLatin1().split('\n'),
                           .clues = QByteArrayList(wordCount, "What a clue of the usual length says")}
        .bytes();
}

} // namespace

MEASUREMENT(puzReading)
{
    const QByteArray file = sundaySizedFile();
    const auto samples =
        bench::sampleMilliseconds(500, [&] { benchmark::DoNotOptimize(writePuzzleXml(readPuz(file).value(), -1)); });
    bench::report({.name = "Reading a 21x21 .puz into puzzle XML, median",
                   .value = bench::percentile(samples, 50),
                   .unit = "ms",
                   .budget = 0.3});
}

} // namespace dozu
