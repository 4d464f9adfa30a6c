#pragma once

#include "games/dozudazodUruzez/model/ListItem.h"

namespace dozu {

std::shared_ptr<ACategoryObject> makeHeader(ACategoryObject::Type type, double id, const QString& label);

/// The three rows that close the puzzle and the constructor list.
ListRows makeListNotices();
/// Those that close the puzzle details and the constructor profile.
ListRows makeDetailsNotices();
/// Those that close the settings and the help.
ListRows makeFeedbackNotices();

inline void append(ListRows& rows, const ListRows& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace dozu
