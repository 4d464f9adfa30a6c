#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElement.h"

#include <QSizeF>

namespace dozu {

/// What a scrolling list is made of. It starts without rows.
struct ListSetup {
    std::function<ListElementPtr()> makeSlot;
    /// The slots made in advance. A window of more rows than that gets further ones.
    int slotCount = 0;
    QSizeF window;
    /// A tablet's column of tiles: no sticky header, no pull-to-refresh and no swiping.
    bool isBasic = false;
    /// What such a column shows while it has no rows.
    QString noElementsText;
};

/// How a list takes a change of its rows.
struct Rebuild {
    /// Otherwise the list centres its selected or last-played row, or else goes to its top.
    bool maintainScroll = false;
    /// A kept position may lie above the top, where a download holds the list.
    bool allowNeg = false;
    /// Sets up the view of every row, not only the pooled ones.
    bool noInvalidate = false;
};

} // namespace dozu
