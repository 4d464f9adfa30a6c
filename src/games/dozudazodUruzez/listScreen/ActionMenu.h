#pragma once

#include "games/dozudazodUruzez/dropin/DropinRow.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace dozu {

class DozudazodUruzez;

/// A bar's menu in the controller's action sheet: rows, each with what choosing it does.
class ActionMenu {
public:
    struct Choice {
        DropinRow row;
        std::function<void()> action;
    };

    explicit ActionMenu(DozudazodUruzez& controller)
        : m_controller(controller)
    {
    }

    void show(const std::optional<QString>& title, const std::vector<Choice>& choices, const QString& cancelText);

private:
    DozudazodUruzez& m_controller;
    EventDispatcher m_dispatcher;
    Subscriptions m_actions;
};

} // namespace dozu
