#pragma once

#include <QPointF>

namespace dozu {

/// One step of one finger.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    QPointF location; ///< On the stage.
};

} // namespace dozu
