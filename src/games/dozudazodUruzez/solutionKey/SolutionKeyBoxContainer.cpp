/*
 * Places the boxes of a key from left to right and gives each the cap or middle picture that its
 * neighbours call for, leaving no room for word gaps.
 */
#include "games/dozudazodUruzez/solutionKey/SolutionKeyBoxContainer.h"

namespace dozu {
namespace {

// The strip has no single box: a word of one letter is a right cap.
constexpr LetterBoxElement::Style stripStyle{
    .pictures = {"solutionBoxLeft", "solutionBoxMiddle", "solutionBoxRight", "solutionBoxRight"},
    .capped = {.faultMark = 17, .selectionMark = 16, .letter = 18},
    .joined = {.faultMark = -2, .selectionMark = -2, .letter = -3},
    .faultMarkY = 16,
    .selectionMarkY = 15};

} // namespace

SolutionKeyBoxContainer::SolutionKeyBoxContainer(DozudazodUruzez& controller)
    : LetterBoxContainer(controller, stripStyle)
{
}

void SolutionKeyBoxContainer::arrange()
{
    m_rowWidth = 0;
    for (std::size_t i = 0; i < items().size(); ++i) {
        if (items()[i].isGap())
            continue;
        // The kind is set before the width is read, since it decides the picture.
        box(i).setState(kindOf(i));
        box(i).setX(m_rowWidth);
        m_rowWidth += box(i).width() - overlap;
    }
}

LetterBoxElement::Kind SolutionKeyBoxContainer::kindOf(std::size_t item) const
{
    // The end of a word is tested first: in "AB C", both B and C become right caps and A a left
    // one.
    if (item + 1 == items().size() || items()[item + 1].isGap())
        return Kind::RightCap;
    return item == 0 || items()[item - 1].isGap() ? Kind::LeftCap : Kind::Middle;
}

} // namespace dozu
