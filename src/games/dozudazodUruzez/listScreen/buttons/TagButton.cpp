/*
 * Builds a mark with a label beside it, where the mark is one of two objects in the same place and
 * the status decides which shows. A tap flips the status or leaves it to the owner, then clicks
 * and reports. The square buttons reuse all this with other marks.
 */
#include "games/dozudazodUruzez/listScreen/buttons/TagButton.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {
namespace {

constexpr double markRoom = 40;
constexpr double labelGap = 8;
constexpr double labelSize = 25;
/// Brings the middle of the capitals level with the mark.
constexpr double labelRise = 3;
constexpr const char* shadedSquare = "squareAlt";

// Takes its size from the shaded picture, so that the mark does not change size with the status.
DisplayObjectPtr makeBlackSquare()
{
    const TexturePtr shaded = AssetsPooler::giveMeTexture(shadedSquare, "main");
    return std::make_shared<Quad>(shaded->width(), shaded->height(), palette::black);
}

} // namespace

TagButton::TagButton(const QString& text)
    : TagButton(text, makePicture("tagInactive"), makePicture("tagActive"))
{
}

TagButton::TagButton(const QString& text, DisplayObjectPtr base, DisplayObjectPtr active, OnTap onTap)
    : m_base(std::move(base))
    , m_active(std::move(active))
    , m_tap(*gpuSprite(), {.onRecognized = [this, onTap](QPointF) { tap(onTap); }})
{
    // An invisible area over the mark's room and the gap, at full height, so the button's extent
    // does not depend on how small the mark is.
    gpuSprite()->add<Quad>(markRoom + labelGap, height)->setAlpha(0);
    for (const DisplayObjectPtr& mark : {m_base, m_active}) {
        // Each mark is centred by its own size, so marks of different sizes share a middle: one 24
        // wide starts at (40 - 24) / 2 = 8.
        mark->setPosition((markRoom - mark->width()) / 2, (height - mark->height()) / 2);
        gpuSprite()->addChild(mark);
    }
    const TextFieldPtr label = makeLine(text, "Aria2", labelSize, palette::black, height);
    label->setPosition(markRoom + labelGap, -labelRise);
    gpuSprite()->addChild(label);
    // Both marks are visible until this hides the active one.
    setStatus(false);
}

void TagButton::setStatus(bool status)
{
    m_active->setVisible(status);
    m_base->setVisible(!status);
}

void TagButton::tap(OnTap onTap)
{
    // The status changes before the event goes out, so a listener already reads the new one.
    if (onTap == OnTap::Flip)
        setStatus(!status());
    Sounds::playClick();
    dispatchEvent(interaction);
}

SquareButton::SquareButton(const QString& text)
    : TagButton(text, makeBlackSquare(), makePicture(shadedSquare))
{
}

// A tap here just reports; the mark changes when the owner calls setStatus.
SquareButton2::SquareButton2(const QString& text)
    : TagButton(text, makePicture("tagLogin"), makePicture(shadedSquare), OnTap::Stay)
{
}

} // namespace dozu
