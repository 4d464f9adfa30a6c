#pragma once

#include "games/dozudazodUruzez/assets/Palette.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace dozu {

/// A section of the puzzle details, a constructor's profile, the settings or the help: a white sheet with an amber
/// stripe down its left edge. Its size is what it was given, whatever its children cover.
class Block : public Sprite {
public:
    Block();

    double width() const override { return m_width; }
    double height() const override { return m_height; }
    /// Both stretch the sheet and leave the content as it is.
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    static constexpr double stripeWidth = 13;
    /// The sheet reaches this far beyond both sides.
    static constexpr double bleed = 10;
    static constexpr double contentLeft = 30;
    /// Where the content starts under a title tab.
    static constexpr double contentTop = 75;
    /// The extra space between the lines of running text.
    static constexpr double textLeading = 10;

    /// Black, left- and top-aligned styles.
    static TextStyle regular(double size, double leading = 0);
    static TextStyle bold(double size, double leading = 0);
    static TextStyle italic(double size, double leading = 0);

    double contentWidth() const;

    /// Takes off everything but the sheet and the stripe.
    void clearContent();
    /// The blue tab in the top left corner.
    void addTitle(const QString& title);
    /// A field as high as its wrapped text. Lines beyond `maxHeight` are cut.
    TextFieldPtr addText(const QString& text, const TextStyle& style, QPointF position, double width,
                         double maxHeight = 100'000);
    std::shared_ptr<Quad> addBox(const QRectF& rect, QRgb color);
    /// Shows `part` at the left edge and returns its bottom.
    double stack(const DisplayObjectPtr& part, double y);

private:
    std::shared_ptr<Quad> m_sheet = add<Quad>(1, 1, palette::white);
    std::shared_ptr<Quad> m_stripe = add<Quad>(stripeWidth, 1, palette::amber);
    double m_width = 0;
    double m_height = 0;
};

} // namespace dozu
