#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <array>

namespace dozu {

struct LetterBoxItem;

/// One of the joined boxes of the solution-key strip or the input box: a letter with its fault and selection marks.
class LetterBoxElement : public Sprite {
public:
    enum class Kind { LeftCap, Middle, RightCap, Single };

    struct Style {
        /// The x of what a box shows.
        struct Offsets {
            double faultMark;
            double selectionMark;
            double letter;
        };

        /// The pictures of the atlas "special", by kind.
        std::array<const char*, 4> pictures;
        /// For the kinds that have a cap on their left, and for the others.
        Offsets capped;
        Offsets joined;
        double faultMarkY;
        double selectionMarkY;
    };

    /// A new box is a single one.
    explicit LetterBoxElement(const Style& style);

    Kind state() const { return m_kind; }
    void setState(Kind kind);

    /// Takes the letter and both marks.
    void show(const LetterBoxItem& item);

    /// The width of the box picture.
    double width() const override { return m_picture->width(); }
    /// Where the box takes touches, in its parent's coordinates.
    QRectF myRect() const { return m_faultMark->bounds().translated(position()); }

private:
    TexturePtr pictureOf(Kind kind) const;
    void setLetter(const LetterBoxItem& item);

    Style m_style;
    Kind m_kind = Kind::Single;
    ImagePtr m_picture;
    ImagePtr m_faultMark;
    ImagePtr m_selectionMark;
    TextFieldPtr m_letter;
};

} // namespace dozu
