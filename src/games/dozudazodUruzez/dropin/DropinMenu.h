#pragma once

#include "games/dozudazodUruzez/dropin/DropinRow.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/gestures/TapGesture.h"

namespace dozu {

class DozudazodUruzez;

/// The rows of the action sheet: an optional title, the options, and a separate bottom row. A tap on option k raises
/// "dropin-k" on the caller's dispatcher, one on the bottom row "dropin-bottom"; then the sheet has itself hidden.
class DropinMenu : public Sprite {
public:
    explicit DropinMenu(DozudazodUruzez& controller);

    /// Builds the rows of one showing, in place of any earlier ones. There are at least two rows above the bottom one.
    void create(const DropinRow& bottomText, const std::vector<DropinRow>& otherOptions, EventDispatcher& dispatcher,
                const std::optional<DropinRow>& titleText = {});
    void close();

    /// The rows and the margin below them.
    double height() const override;

private:
    struct Row {
        ImagePtr background;
        /// Empty for the title.
        QString event;
    };

    ImagePtr addBackground(const char* picture, double y);
    void addCaption(const Row& row, const DropinRow& caption, TextStyle style, double lift);
    void highlightRowAt(QPointF location);
    std::optional<Row> takeHighlight();
    void choose();

    DozudazodUruzez& m_controller;
    SpritePtr m_container = add<Sprite>();
    std::vector<Row> m_rows;
    std::optional<Row> m_highlighted;
    EventDispatcher* m_dispatcher = nullptr;
    TapGesture m_tap;
};

} // namespace dozu
