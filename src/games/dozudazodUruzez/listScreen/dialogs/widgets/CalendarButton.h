#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Clickable.h"

namespace dozu {

/// An arrow that steps the calendar by a month, with a generous touch area.
class CalendarButton : public Clickable {
public:
    explicit CalendarButton(bool isLeft = true);
};

} // namespace dozu
