#pragma once

#include "games/dozudazodUruzez/board/rules/Grid.h"

namespace dozu {

/// The selected square with its active word, and the ways in which it moves.
class Cursor {
public:
    /// The user's two settings for the walks.
    struct WalkRules {
        bool skipFilled = false;
        bool autoJump = false;
    };

    /// `lastAcross` is the direction of the word selected last. It outlives the cursor, since it carries over from one
    /// puzzle to the next.
    Cursor(const Grid& grid, bool& lastAcross);

    /// Both are set, or neither.
    std::optional<QPoint> square() const { return m_square; }
    const Word* word() const { return m_word; }

    /// The selected square's word of the other direction, or null.
    const Word* crossingWord() const;
    /// For each square of the active word, the word that crosses it there, else the active word itself; without
    /// `crossingWord`.
    std::vector<const Word*> crossingWords() const;

    /// Selects a square in the direction `across`; without one, in the last direction, which selecting the selected
    /// square changes. False for a square without a word, which changes nothing.
    bool select(QPoint square, std::optional<bool> across = {});
    bool selectWord(const Word& word);
    void clear();

    /// The walks after a letter and after a delete; true when the selection changed. Past the last word the cursor
    /// leaves the grid.
    bool advance(WalkRules rules);
    bool retreat(WalkRules rules);

private:
    void place(QPoint square, const Word& word);
    bool stopsAt(QPoint square, WalkRules rules) const;
    bool stepWithinWord(int step, WalkRules rules);
    void jumpAcross(WalkRules rules);
    void jumpDown(WalkRules rules);
    bool jumpToPreviousWord();

    const Grid& m_grid;
    bool& m_lastAcross;
    std::optional<QPoint> m_square;
    const Word* m_word = nullptr;
};

} // namespace dozu
