#pragma once

#include <QString>

namespace dozu {

/// Bounds on the texts of a puzzle, whether a file or the backend brings it. No real puzzle comes near them, in any
/// one text or in all of them together; a puzzle beyond them would only slow down every game of it.
class TextLimits {
public:
    static constexpr qsizetype longestText = 5000;
    static constexpr qsizetype mostText = 1'000'000;

    /// Throws `DecodeError` when the text is longer than `longestText`, or the texts counted so far are longer than
    /// `mostText` together. `kind` names the text in the error, as "a clue" does.
    void count(const QString& text, const char* kind);

private:
    qsizetype m_total = 0;
};

} // namespace dozu
