#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/ListButton.h"

namespace dozu {

/// An action behind a swiped row: a label on a coloured rectangle. It handles no touches: its slot drives it.
class RowButton : public ListButton {
public:
    /// The icon is stretched to the label's width; an empty name means none.
    RowButton(QRgb baseColor, const QString& iconName, const QString& text);

    void pressIt();
    void unpressIt() { m_pressed->setVisible(false); }

    double width() const { return m_size.width(); }
    void setWidth(double width);
    double height() const { return m_size.height(); }
    void setHeight(double height);

    /// Whether the icon shows.
    bool status() const { return m_icon && m_icon->isVisible(); }
    void setStatus(bool status);

    /// The forced width, or without one the label's width with its margins.
    double getMinWidth() const;
    /// Centres the label in `width`; 0 lifts the forced width.
    void forceMinWidth(double width);

private:
    QSizeF m_size{0, 0};
    double m_forcedWidth = 0;
    std::shared_ptr<Quad> m_base;
    std::shared_ptr<Quad> m_pressed;
    SpritePtr m_block;
    TextFieldPtr m_label;
    ImagePtr m_icon;
};

} // namespace dozu
