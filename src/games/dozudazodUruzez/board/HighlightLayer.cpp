/*
 * Marks the selection by moving and hiding a stock of pictures instead of making new ones. The
 * word's marks lie lowest, the solution key's frames above them and the selected square's border
 * on top, in the order in which they are added; the frames are placed once and stay.
 */
#include "games/dozudazodUruzez/board/HighlightLayer.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/board/BoardUnits.h"
#include "games/dozudazodUruzez/board/rules/Cursor.h"

namespace dozu {

namespace {

ImagePtr addMark(Sprite& layer, const QString& picture)
{
    auto mark = layer.add<Image>(AssetsPooler::giveMeTexture(picture, "mipmap"));
    mark->setSize(TableCell::size, TableCell::size);
    return mark;
}

void place(DisplayObject& mark, std::optional<QPoint> square)
{
    mark.setVisible(square.has_value());
    if (square)
        mark.setPosition(boardUnits::rectOf(*square).topLeft());
}

} // namespace

HighlightLayer::HighlightLayer(const Grid& grid)
{
    for (const SolutionKeyEntry& entry : grid.puzzle().solutionKeys) {
        if (entry.show && !entry.isGap())
            place(*addMark(*this, "cellSelectGreen_mc"), QPoint(entry.x, entry.y));
    }
    m_selectedBorder = addMark(*this, "cellSelect_mc");
    m_selectedBorder->setVisible(false);
}

void HighlightLayer::show(const Cursor& cursor)
{
    const int length = cursor.word() ? cursor.word()->length() : 0;
    // Marks are added but not removed: after a word of 5, one of 7 adds two, and a following one
    // of 4 hides the last three.
    while (m_wordMarks->numChildren() < length)
        addMark(*m_wordMarks, "cellNormal_mc");
    for (int i = 0; i < m_wordMarks->numChildren(); ++i)
        place(*m_wordMarks->children()[i], i < length ? std::optional(cursor.word()->square(i)) : std::nullopt);
    place(*m_selectedBorder, cursor.square());
}

} // namespace dozu
