#pragma once

#include "common/ui/InertialDrag.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gestures/TransformGesture.h"

namespace dozu {

class DozudazodUruzez;
class Word;

/// The clue bar: the puzzle's title, the selected clue over the crossing one, or the caption of the clue overview.
/// Long text can be dragged sideways; a tap switches the direction at the cursor.
class InfoText {
public:
    explicit InfoText(DozudazodUruzez& controller);

    const SpritePtr& gpuSprite() const { return m_sprite; }
    void setWidth(double width);

    /// Shows the selected clue and, if the settings ask for it, the crossing one; without a clue, the title.
    void myText(const Word* clue1, const Word* clue2);
    /// The clues of a new puzzle are decoded: the bar shows its title.
    void takeClues() { myText(nullptr, nullptr); }
    void setOverviewMode(bool overviewMode);
    /// Empties the bar and ends the overview mode.
    void reset();

private:
    struct Clue {
        QString label;
        QString text;
    };

    static Clue describe(const Word& word);
    void clear();
    void redraw();
    void move();
    void showLeftFade(bool shown);

    DozudazodUruzez& m_controller;
    double m_width = 0;
    SpritePtr m_sprite = std::make_shared<Sprite>();
    SpritePtr m_content = m_sprite->add<Sprite>();
    ImagePtr m_leftFade;
    ImagePtr m_rightFade;
    std::vector<Clue> m_actclues;
    bool m_overviewMode = false;
    bool m_leftFadeShown = false;
    Tween m_leftFadeOut;
    InertialDrag m_motion;
    TapGesture m_tap;
    TransformGesture m_drag;
    Subscription m_frames;
};

} // namespace dozu
