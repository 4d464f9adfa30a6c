#pragma once

#include "games/dozudazodUruzez/solutionKey/LetterBoxContainer.h"

namespace dozu {

/// The boxes of the active word, in rows that wrap at the right border of the landscape play area.
class InfoBoxContainer : public LetterBoxContainer {
public:
    explicit InfoBoxContainer(DozudazodUruzez& controller);

private:
    void arrange() override;
};

} // namespace dozu
