/*
 * Lays out one text field per index entry and turns a tap on it into the chosen signal. A possible
 * tap highlights the letter under the finger; the tap then either succeeds and raises that entry,
 * or fails and only clears the highlight. The children of m_letters and the entries of m_index
 * have the same order, so m_highlighted serves for both.
 */
#include "games/dozudazodUruzez/listScreen/AlphabetColumn.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "platform/display/Quad.h"

namespace dozu {
namespace {

constexpr double margin = 10;
constexpr double letterPitch = 36;
constexpr double letterHeight = 27;
constexpr double letterSize = 22;
constexpr double highlightOpacity = 0.5;

} // namespace

AlphabetColumn::AlphabetColumn(double height)
    : m_height(height)
    , m_tap(*this, {.onPossible = [this](QPointF location) { highlightAt(location); },
                    .onRecognized =
                        [this](QPointF) {
                            if (const auto letter = takeHighlight())
                                chosen.raise(m_index[*letter]);
                        },
                    .onFailed = [this] { takeHighlight(); }})
{
    add<Quad>(columnWidth, height, palette::secondaryText);
    m_letters = add<Sprite>();
}

void AlphabetColumn::refresh(const LetterIndex& index)
{
    m_index = index;
    // The highlight refers to a child by position, so it must be forgotten before the children are
    // replaced.
    m_highlighted.reset();
    m_letters->removeChildren();
    const auto count = static_cast<double>(index.size());
    // In a height of 600, 10 letters keep the pitch of 36 and start at y = 120, while 26 letters
    // shrink to 580 / 26, about 22.3, and start at the margin of 10. The lower bound of 1 avoids a
    // division by zero for an empty index.
    const double pitch = std::min(letterPitch, (m_height - 2 * margin) / std::max(count, 1.0));
    double y = (m_height - count * pitch) / 2;
    for (const LetterIndexEntry& entry : index) {
        const TextStyle style{.font = "Second", .size = std::min(letterSize, pitch), .color = palette::white};
        m_letters->add<TextField>(columnWidth, std::min(letterHeight, pitch), entry.letter, style)->setY(y);
        y += pitch;
    }
}

void AlphabetColumn::highlightAt(QPointF location)
{
    takeHighlight();
    const double y = globalToLocal(location).y();
    for (int i = 0; i < m_letters->numChildren(); ++i) {
        DisplayObject& letter = *m_letters->children()[i];
        // The upper bound is exclusive, so touching letters don't both match. At full pitch there
        // are gaps between the letters, and a tap there highlights and raises nothing.
        if (y >= letter.y() && y < letter.y() + letter.height()) {
            Sounds::playButton();
            letter.setAlpha(highlightOpacity);
            m_highlighted = i;
            return;
        }
    }
}

// Restores the letter and clears the state in one step, so a highlight is reported once at most.
std::optional<int> AlphabetColumn::takeHighlight()
{
    if (m_highlighted)
        m_letters->children()[*m_highlighted]->setAlpha(1);
    return std::exchange(m_highlighted, std::nullopt);
}

} // namespace dozu
