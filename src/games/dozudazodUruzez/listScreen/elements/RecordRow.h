#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/ABasicButtonWithPres.h"
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButtonWithPressed.h"
#include "games/dozudazodUruzez/listScreen/elements/RecordView.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/listScreen/elements/RowStrips.h"

namespace dozu {

/// What the rows of puzzles and of constructors share: a main part with a picture or a check box, two lines of text
/// and an info button, strips below it, and the mark as a bar along each edge.
class RecordRow : public RecordView {
public:
    /// Of the main part.
    static constexpr double baseHeight = 110;

    double height() const override { return m_myHeight; }

    void pressed(QPointF point) override;
    void unpressed(QPointF point) override;

protected:
    using Strips = std::vector<std::shared_ptr<RowStrip>>;

    static constexpr QRectF pictureArea{rows::margin, 14, baseHeight - 22, baseHeight - 22};
    static constexpr double firstLineMiddle = 41;
    static constexpr double secondLineMiddle = 76;
    static constexpr rows::LineStyle firstLineStyle{true, 25, 0x242424};
    static constexpr rows::LineStyle secondLineStyle{false, 23, 0x5D6772};

    /// `checkedPicture` names the picture of the ticked check box.
    RecordRow(DozudazodUruzez& controller, const QString& checkedPicture);

    /// Builds all of the row but its picture and its two lines, which go into `content`.
    void layOutFrame(const Strips& strips);
    Sprite& content() const { return *m_content; }
    /// Where the two lines must end.
    double textRight() const;

    bool isInInfoZone(QPointF point) const;
    /// It stands in the middle of `pictureArea`.
    ABasicButtonWithPres& checkButton() { return m_checkButton; }

private:
    double m_myHeight = baseHeight;
    SpritePtr m_content = std::make_shared<Sprite>();
    ABasicButtonWithPres m_checkButton;
    InfoInRow m_iButton;
};

} // namespace dozu
