#pragma once

#include "games/dozudazodUruzez/model/Word.h"

#include <QSet>

namespace dozu {

/// One box of the solution-key strip: a white square, or a gap between two words of the key.
struct SolutionKeyEntry {
    static constexpr int gap = -1;

    int x = gap;
    int y = gap;
    /// Whether the square gets a key frame on the grid.
    bool show = false;

    bool isGap() const { return x == gap; }
    bool operator==(const SolutionKeyEntry&) const = default;
};

/// A word's clue text, still escaped, and its length as the document spells them.
struct CluePair {
    QString info;
    QString length;
};

/// What the puzzle XML describes. Every word lies inside the grid, and every key entry and circle on a white square.
struct PuzzleDocument {
    /// The letters that the player types; any other answer character but "#" is a given.
    static inline const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÑÉÍÓÚ");
    static constexpr int largestSide = 255;

    int puzzleWidth = 0;
    int puzzleHeight = 0;
    /// In document order.
    WordList wordsAcross;
    WordList wordsDown;
    /// One per word, the across words first.
    std::vector<CluePair> cluePairs;
    /// In the order of the strip's boxes.
    std::vector<SolutionKeyEntry> solutionKeys;
    QSet<QPoint> circles;
    bool solutionIncluded = true;

    /// The last position of the square in `solutionKeys`, or -1.
    int checkSolutionKeyCoord(int x, int y) const;
    /// Whether the square is circled.
    bool checknytcirclesCoord(int x, int y) const { return circles.contains({x, y}); }
};

/// Throws `DecodeError` when the text is no puzzle XML, a side is outside 1 to 255 or a word leaves the grid.
PuzzleDocument decodeXML(const QString& xml);

/// What a game is built from: `decodeXML`, which also throws when there is no word to play.
PuzzleDocument decodePlayable(const QString& xml);

/// What a puzzle that comes in, by download or import, must be: `decodePlayable`, which also throws when the document
/// declares a document type. A stored puzzle is opened without this check, so that a row of an earlier version opens.
PuzzleDocument decodeIncoming(const QString& xml);

} // namespace dozu
