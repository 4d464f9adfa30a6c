#pragma once

#include "games/dozudazodUruzez/board/rules/LetterBoxItem.h"
#include "games/dozudazodUruzez/solutionKey/LetterBoxElement.h"
#include "platform/gestures/TapGesture.h"

namespace dozu {

class DozudazodUruzez;

/// Shows a list of squares as boxes from a growing pool; a subclass arranges them. Only the boxes' squares take
/// touches, and a tap on one moves the board's cursor there.
class LetterBoxContainer : public Sprite {
public:
    /// An empty list leaves no box.
    void setItems(LetterBoxItems items);
    void refresh();

    DisplayObject* hitTest(QPointF point) override;

protected:
    using Kind = LetterBoxElement::Kind;

    /// Neighbouring boxes overlap by this much.
    static constexpr double overlap = 1;

    LetterBoxContainer(DozudazodUruzez& controller, const LetterBoxElement::Style& style);

    /// Gives the box of each item that is no word gap its kind and its place.
    virtual void arrange() = 0;

    const LetterBoxItems& items() const { return m_items; }
    LetterBoxElement& box(std::size_t item) const { return *m_infoboxElements.at(item); }

private:
    std::optional<std::size_t> itemAt(QPointF point) const;
    void selectAt(QPointF point);

    DozudazodUruzez& m_controller;
    LetterBoxElement::Style m_style;
    LetterBoxItems m_items;
    std::vector<std::shared_ptr<LetterBoxElement>> m_infoboxElements;
    TapGesture m_tap;
};

} // namespace dozu
