#pragma once

#include "games/dozudazodUruzez/tools/GameCommands.h"
#include "games/dozudazodUruzez/tools/ToolButtons.h"

namespace dozu {

/// The bottom bar of the portrait game screen: its buttons, spread evenly between separators.
class ToolPanelPortrait : public Sprite {
public:
    explicit ToolPanelPortrait(DozudazodUruzez& controller);

    /// Turns the look of the clue-overview toggle off.
    void reset() { m_clue.setActive(false); }

    BulbWrapper2* myBulb() { return &m_bulb; }
    PencilWrapper2* myPencil() { return &m_pencil; }
    /// Undo and redo; null on phones.
    PreviousButton* previous() const { return m_previous.get(); }
    NextButton* next() const { return m_next.get(); }

    /// The height of the bar's picture.
    double height() const override { return m_background->height(); }

private:
    void addBackground();
    void addButtonRow();
    void connectButtons(DozudazodUruzez& controller);

    BulbWrapper2 m_bulb;
    CrossWrapper2 m_cross;
    PencilWrapper2 m_pencil;
    ControlWrapper m_control;
    ClueWrapper m_clue;
    std::unique_ptr<PreviousButton> m_previous;
    std::unique_ptr<NextButton> m_next;
    ImagePtr m_background;
    GameCommands m_commands;
    Subscriptions m_subscriptions;
};

} // namespace dozu
