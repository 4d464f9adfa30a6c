#pragma once

#include "games/dozudazodUruzez/board/rules/BestValues.h"
#include "games/dozudazodUruzez/results/OkayButton.h"
#include "platform/display/TextField.h"

namespace dozu {

class APuzzleObject;
class DozudazodUruzez;

/// The dialog that closes a finished game, in portrait. Each time it enters the stage it shows the game's values beside
/// the best ones, records and reports them, and centres itself vertically. Its width never changes.
class ResultsDialog : public Sprite {
public:
    explicit ResultsDialog(DozudazodUruzez& controller);

    /// Leaves the game for the list and opens the rating dialog; acts once per showing.
    void close();

private:
    void open();
    void report(const GameValues& game, double score) const;
    void layOut(const APuzzleObject& puzzle, const GameValues& game, const std::optional<GameValues>& best);

    /// These add a row `gap` below the last one.
    void addText(double gap, const QString& text, TextStyle style, double margins);
    void addSeparator(double gap);
    void addBackground(double height);

    DozudazodUruzez& m_controller;
    SpritePtr m_content = add<Sprite>();
    double m_contentHeight = 0;
    OkayButton m_okayButt;
    bool m_isOpen = false;
    Subscriptions m_subscriptions;
};

} // namespace dozu
