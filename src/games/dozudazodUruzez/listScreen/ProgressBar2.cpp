/*
 * Draws a caption with the two counts above a thin track, and over that track a fill that grows
 * with the share of files done. Everything is built once in the constructor; after that setStat
 * alone changes the caption, the fill and the active flag.
 */
#include "games/dozudazodUruzez/listScreen/ProgressBar2.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr double trackLength = 250;
constexpr double trackThickness = 6;
constexpr double trackY = 40;
constexpr QRgb trackColor = 0x494949;
constexpr QRectF textBox{-2, 0, 290, 34};

} // namespace

ProgressBar2::ProgressBar2()
{
    add<Quad>(trackLength, trackThickness, trackColor)->setY(trackY);
    // Added after the track and so drawn over it. It has its full length until the first setStat
    // scales it.
    m_fill = add<Quad>(trackLength, trackThickness, palette::lightBlue);
    m_fill->setY(trackY);
    m_text = add<TextField>(textBox.width(), textBox.height(), QString(),
                            TextStyle{.font = "Aria2", .size = 23, .color = 0xB9BFC6, .hAlign = HAlign::Left});
    m_text->setPosition(textBox.topLeft());
    m_text->setAutoScale(true);
}

void ProgressBar2::setStat(int togetFilesNo, int downloadedFiles)
{
    m_isActive = togetFilesNo > downloadedFiles;
    m_text->setText(TextHandler::text("downloading") + QString("  (%1/%2)").arg(downloadedFiles).arg(togetFilesNo));
    // A total of 0 gives an empty fill instead of a division by zero, and a count above the total
    // is capped at the track's end. With 30 of 120 files the scale is 0.25, or 62.5 of 250 units.
    m_fill->setScaleX(togetFilesNo > 0 ? std::min(1.0, static_cast<double>(downloadedFiles) / togetFilesNo) : 0);
}

} // namespace dozu
