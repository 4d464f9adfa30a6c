#pragma once

#include <memory>

namespace dozu {

class APuzzleObject;

class ListElementBasic {
public:
    static void setChosenInfoPuzzle(const std::shared_ptr<APuzzleObject>&) {}
};

} // namespace dozu
