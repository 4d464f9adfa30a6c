/*
 * Checks a picture built from SVG text by drawing it off screen and reading back single pixels or
 * the extent of what was drawn. The picture's groups act as frames, one visible at a time, and its
 * named elements can be taken out as objects of their own. Text in a picture is measured against a
 * Label of the same face and size, so the two must agree on how they set type.
 */
#include "platform/overlay/Clip.h"

#include "platform/overlay/Label.h"
#include "platform/overlay/Painting.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

QImage painted(const DisplayObject& object)
{
    QImage bitmap = transparentBitmap({100, 60});
    drawInto(bitmap, object);
    return bitmap;
}

QRect inkOf(const QImage& bitmap)
{
    QRect ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Faint pixels at antialiased edges do not count. A bitmap without ink gives a null
            // rectangle.
            if (qAlpha(bitmap.pixel(x, y)) > 127)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

std::shared_ptr<Clip> clipOf(const QString& content)
{
    return Clip::fromSvg(
        ("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 60'>" + content + "</svg>").toUtf8());
}

// The ground lies outside both frames and so shows in each. The key takes its red gradient from
// the group around it.
const QString twoFrames = R"svg(
    <defs><linearGradient id="red"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#f00"/></linearGradient></defs>
    <rect id="ground" width="100" height="60" fill="#fff"/>
    <g id="frame1" transform="translate(10 20)" fill="url(#red)"><rect id="key" x="5" width="30" height="10"/></g>
    <g id="frame2"><rect id="lamp" x="60" width="10" height="10" fill="#00f"/></g>)svg";

TEST(ClipTest, ShowsOneFrameAtATime)
{
    const auto clip = clipOf(twoFrames);
    EXPECT_EQ(clip->frameCount(), 2);
    EXPECT_EQ(clip->bounds(), QRectF(0, 0, 100, 60));
    EXPECT_EQ(clip->childNames(), QStringList({"ground", "key"}));
    EXPECT_EQ(painted(*clip).pixel(20, 25), 0xFFFF0000);
    EXPECT_EQ(painted(*clip).pixel(65, 5), 0xFFFFFFFF);

    clip->gotoFrame(2);
    // There is no third frame, so the clip stays at the second.
    clip->gotoFrame(3);
    EXPECT_EQ(clip->childNames(), QStringList({"ground", "lamp"}));
    EXPECT_EQ(painted(*clip).pixel(20, 25), 0xFFFFFFFF);
    EXPECT_EQ(painted(*clip).pixel(65, 5), 0xFF0000FF);
}

TEST(ClipTest, AChildKeepsItsPlaceAndStyleAndShowsNothingElse)
{
    // The clip is a temporary, so the child must outlive it.
    const auto key = clipOf(twoFrames)->child("key");

    // The group's shift of (10, 20) plus the key's own x of 5 puts it at (15, 20).
    EXPECT_EQ(key->bounds(), QRectF(15, 20, 30, 10));
    EXPECT_EQ(inkOf(painted(*key)), QRect(0, 0, 30, 10));
    EXPECT_EQ(painted(*key).pixel(5, 5), 0xFFFF0000);
}

TEST(ClipTest, WhatIsMissingOrMalformedThrows)
{
    EXPECT_THROW(Clip("no/such_picture"), std::logic_error);
    EXPECT_THROW(Clip::fromSvg("<svg"), std::logic_error);
    // The lamp belongs to the second frame, and a new clip shows the first.
    EXPECT_THROW(clipOf(twoFrames)->child("lamp"), std::logic_error);
}

TEST(ClipTest, TextIsSetInTheEmbeddedFacesAsALabelIs)
{
    const std::pair<QString, QString> samples[] = {
        {"Arial", "Wim"},           {"Arial Bold", "Wim"},        {"Jura-Bold", "Wim"},
        {"VAG-HandWritten", "Wim"}, {"Material Icons", "\uE5C4"}, {"Arial", "\u2605"}};
    for (const auto& [face, text] : samples) {
        const auto clip =
            clipOf(QString("<text id='t' y='45' font-family='%1' font-size='40'>%2</text>").arg(face, text));
        const QRect ink = inkOf(painted(*clip));
        const QRect expected = inkOf(painted(Label(text, {.face = face, .size = 40})));
        // Without this, two empty drawings would pass as equal.
        EXPECT_GT(ink.width(), 20) << face.toStdString();
        EXPECT_NEAR(ink.width(), expected.width(), 1) << face.toStdString();
        EXPECT_NEAR(ink.height(), expected.height(), 1) << face.toStdString();
        EXPECT_TRUE(clip->childBounds("t").contains(QRectF(ink).center())) << face.toStdString();
    }
}

} // namespace
} // namespace dozu
