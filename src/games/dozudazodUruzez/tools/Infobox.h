#pragma once

#include "games/dozudazodUruzez/tools/InfoBoxContainer.h"

namespace dozu {

/// The input box: the letters of the active word under the landscape top bar, while the user has it switched on.
class Infobox {
public:
    explicit Infobox(DozudazodUruzez& controller);

    const SpritePtr& gpuSprite() const { return m_sprite; }

    /// The squares of the active word, in its order. Without a word there are no boxes.
    void setInfoText(std::optional<LetterBoxItems> items);
    /// Fits the word to the play area again.
    void refresh();
    void reset() { setInfoText(std::nullopt); }
    /// Applies the user's switch.
    void checkPreview();

private:
    SpritePtr m_sprite = std::make_shared<Sprite>();
    std::shared_ptr<InfoBoxContainer> m_boxes;
};

} // namespace dozu
