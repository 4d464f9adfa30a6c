#pragma once

#include <QPoint>
#include <QString>

#include <vector>

namespace dozu {

/// One box of the input box or of the solution-key strip. The default value is a gap between two words of the key.
struct LetterBoxItem {
    /// The pen letter (a blank for an empty square), or the pencil letter followed by "#".
    QString letter = " ";
    bool fault = false;
    bool selected = false;
    QPoint position{-1, -1};

    bool isGap() const { return position.x() == -1; }
    bool isPencil() const { return letter.size() != 1; }

    bool operator==(const LetterBoxItem&) const = default;
};

using LetterBoxItems = std::vector<LetterBoxItem>;

} // namespace dozu
