#pragma once

#include "games/dozudazodUruzez/model/Word.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// One clue of the clue lists: its number and its hyphenated text, over the bands that mark it.
class MenuRow : public Sprite {
public:
    static inline const QString someoneClicked = "someoneClicked";

    /// How the clue meets the selected one.
    enum class Crossing { None, AtCursor, Elsewhere };

    /// `width` is that of the column.
    MenuRow(double width, std::shared_ptr<const Word> word);

    const Word* theContent() const { return m_word.get(); }
    double height() const override { return m_height; }

    /// The mark of the selected clue, a blue band.
    bool redMarker() const { return m_isSelected; }
    void setRedMarker(bool selected);

    /// The grey band of the clue that crosses at the cursor, and the weaker one of the other crossing clues. Either
    /// setter removes both.
    void setLightMarker(bool marked) { setCrossing(marked ? Crossing::AtCursor : Crossing::None); }
    void setLightMarker2(bool marked) { setCrossing(marked ? Crossing::Elsewhere : Crossing::None); }
    Crossing crossing() const { return m_crossing; }

    /// The stroke through the number of a solved clue.
    bool durchstrich() const { return m_stroke->isVisible(); }
    void setDurchstrich(bool struck) { m_stroke->setVisible(struck); }

    /// Raises `someoneClicked`.
    void activateMe() { dispatchEvent(someoneClicked); }

private:
    struct Band {
        void fadeTo(double alpha);

        std::shared_ptr<Quad> quad;
        Tween fade;
    };

    SpritePtr makeTextLayer(double layerWidth);
    void addBand(Band& band, double width, QRgb color);
    void addStroke();
    void setCrossing(Crossing crossing);
    void recolorText();

    std::shared_ptr<const Word> m_word;
    double m_height = 0;
    bool m_isSelected = false;
    Crossing m_crossing = Crossing::None;
    TextFieldPtr m_number;
    TextFieldPtr m_text;
    Band m_blueBand;
    Band m_greyBand;
    DisplayObjectPtr m_stroke;
};

} // namespace dozu
