/*
 * Draws one box from a picture, two marks and a letter. setState picks the picture and the
 * horizontal offsets for the box's place in its word, while show sets the letter and the marks. A
 * new box needs both calls, as the constructor sets no horizontal offsets.
 */
#include "games/dozudazodUruzez/solutionKey/LetterBoxElement.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/board/rules/LetterBoxItem.h"

namespace dozu {
namespace {

constexpr double letterHeightShare = 0.92;
constexpr double joinedSelectionScale = 0.982;

struct LetterLook {
    const char* font;
    double size;
    double alpha;
    double y;
};

constexpr LetterLook penLook{"Arial", 50, 1, 0};
constexpr LetterLook pencilLook{"VAG-HandWritten", 60, 0.5, -2};

} // namespace

LetterBoxElement::LetterBoxElement(const Style& style)
    : m_style(style)
    , m_picture(add<Image>(pictureOf(Kind::Middle)))
    , m_faultMark(add<Image>(AssetsPooler::giveMeTexture("faultMarker", "special")))
    , m_selectionMark(add<Image>(AssetsPooler::giveMeTexture("boxSelect", "special")))
    , m_letter(add<TextField>(m_picture->width(), m_picture->height() * letterHeightShare, QString(),
                              TextStyle{penLook.font, penLook.size}))
{
    m_faultMark->setY(style.faultMarkY);
    m_selectionMark->setY(style.selectionMarkY);
    // The picture starts as the middle one so that the letter field takes its size from that; only
    // now does it change to the box's real kind.
    m_picture->setTexture(pictureOf(m_kind));
    m_picture->readjustSize();
}

TexturePtr LetterBoxElement::pictureOf(Kind kind) const
{
    return AssetsPooler::giveMeTexture(m_style.pictures.at(static_cast<std::size_t>(kind)), "special");
}

void LetterBoxElement::setState(Kind kind)
{
    // The offsets below are set even when the kind stays the same, because a new box is already
    // Single but has no offsets yet.
    if (kind != std::exchange(m_kind, kind)) {
        m_picture->setTexture(pictureOf(kind));
        m_picture->readjustSize();
    }
    const bool isCapped = kind == Kind::LeftCap || kind == Kind::Single;
    const Style::Offsets& offsets = isCapped ? m_style.capped : m_style.joined;
    m_faultMark->setX(offsets.faultMark);
    m_selectionMark->setX(offsets.selectionMark);
    m_selectionMark->setScaleX(isCapped ? 1 : joinedSelectionScale);
    m_letter->setX(offsets.letter);
}

void LetterBoxElement::show(const LetterBoxItem& item)
{
    setLetter(item);
    m_faultMark->setVisible(item.fault);
    m_selectionMark->setVisible(item.selected);
}

void LetterBoxElement::setLetter(const LetterBoxItem& item)
{
    const LetterLook& look = item.isPencil() ? pencilLook : penLook;
    // Comparing sizes is enough to tell the looks apart, since they are 50 and 60; with equal
    // sizes the font would not be switched.
    if (m_letter->style().size != look.size)
        m_letter->setStyle({look.font, look.size});
    m_letter->setText(item.letter.left(1));
    m_letter->setAlpha(look.alpha);
    m_letter->setY(look.y);
}

} // namespace dozu
