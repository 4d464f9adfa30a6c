#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

class DozudazodUruzez;

/// The dialog that closes a finished game, in portrait. Each time it enters the stage it shows the game's values beside
/// the best ones, records and reports them, and centres itself vertically. Its width never changes.
class ResultsDialog : public Sprite {
public:
    explicit ResultsDialog(DozudazodUruzez& controller);
    ~ResultsDialog() override;

    /// Leaves the game for the list and opens the rating dialog; acts once per showing.
    void close();
};

} // namespace dozu
