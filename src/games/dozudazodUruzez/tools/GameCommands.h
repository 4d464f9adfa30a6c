#pragma once

#include "games/dozudazodUruzez/dropin/DropinRow.h"
#include "platform/events/EventDispatcher.h"

namespace dozu {

class DozudazodUruzez;
class HintButton;
class PencilButton;
class SearchTable;

/// What the buttons and the action sheets of the tool bars do to the game in play.
class GameCommands {
public:
    using Action = std::function<void()>;

    explicit GameCommands(DozudazodUruzez& controller);

    /// An action that runs `command` on whichever board is in play then, if any.
    Action onBoard(std::function<void(SearchTable&)> command) const;

    /// Wires the three buttons that both orientations have.
    void connectSolvingTools(EventDispatcher& direction, PencilButton& pencil, HintButton& star);

    /// Selects the next (1) or the previous (-1) clue of the selected direction, going round at the ends.
    void stepThroughClues(int step) const;

    void showLandscapeSheet();
    void showPortraitSheet();

private:
    struct Option {
        bool isOffered;
        DropinRow row;
        Action action;
    };

    void showSheet(const QString& cancelText, const std::vector<Option>& options);
    void setPencilMode(bool on) const;
    void toggleInputBox() const;
    Action solveAll() const;
    Action clearAll() const;

    DozudazodUruzez& m_controller;
    EventDispatcher m_sheetDispatcher;
    Subscriptions m_sheetChoices;
    Subscriptions m_buttons;
};

} // namespace dozu
