#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// The patterned backdrop of the grid.
class BoardBackground : public Sprite {
public:
    explicit BoardBackground(QSizeF size);
};

} // namespace dozu
