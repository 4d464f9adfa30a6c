/*
 * Holds the settings of a text as plain values; the defaults give black, left-aligned Arial of
 * size 12.
 */
#pragma once

#include <QRgb>
#include <QString>

namespace dozu {

struct TextFormat {
    QString face = "Arial";
    double size = 12;
    QRgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft;
    double leading = 0; ///< Extra space between lines.
    double letterSpacing = 0;
    // Applied by Label; TextLayout does not read it.
    double leftMargin = 0;
};

} // namespace dozu
