#pragma once

#include "games/dozudazodUruzez/store/GroupedList.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/gestures/TapGesture.h"

namespace dozu {

/// The letter index beside a list that is grouped by first letters.
class AlphabetColumn : public Sprite {
public:
    static constexpr double columnWidth = 40;

    /// The letters are centred in `height`, and move closer together when there are too many for it.
    explicit AlphabetColumn(double height);

    void refresh(const LetterIndex& index);

    /// A letter was tapped.
    Signal<const LetterIndexEntry&> chosen;

private:
    void highlightAt(QPointF location);
    std::optional<int> takeHighlight();

    double m_height;
    LetterIndex m_index;
    SpritePtr m_letters;
    std::optional<int> m_highlighted;
    TapGesture m_tap;
};

} // namespace dozu
