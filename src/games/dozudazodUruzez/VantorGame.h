#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// The root of the GPU layer. Its children are laid out in design units.
class VantorGame : public Sprite {
public:
    VantorGame() { s_mySelf = this; }
    ~VantorGame() override
    {
        if (s_mySelf == this)
            s_mySelf = nullptr;
    }

    static VantorGame& mySelf() { return *s_mySelf; }

private:
    static inline VantorGame* s_mySelf = nullptr;
};

} // namespace dozu
