#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"
#include "platform/display/Quad.h"

namespace dozu {

class BitmapFont;

/// A notice at the end of a list: the call for constructors, the request for feedback, or the trademarks line.
/// A tap opens the e-mail composer.
class ListElementInfo : public ListElementUpper {
public:
    ListElementInfo();

    /// Breaks `text`, measured at `size`, into lines narrower than `limit`, after a blank or a punctuation mark where
    /// there is one. Joined, the lines give the text again.
    static QStringList calculateTextFieldSize(const QString& text, const BitmapFont& font, double limit, double size);

    double height() const override { return m_myHeight; }

    void pressed(QPointF) override { m_pressed->setVisible(true); }
    void unpressed(QPointF) override { m_pressed->setVisible(false); }
    void clicked(QPointF) override;

private:
    void layOut(RowUpdate) override;
    void layOutRequest(const QString& title, const QString& body);
    void layOutTrademarks();

    std::optional<std::pair<AInfoObject::Type, double>> m_shown;
    double m_myHeight = 0;
    std::shared_ptr<Quad> m_pressed;
};

} // namespace dozu
