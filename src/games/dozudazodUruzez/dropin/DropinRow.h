#pragma once

#include "games/dozudazodUruzez/assets/Palette.h"

#include <QString>

namespace dozu {

/// One row of the action sheet.
struct DropinRow {
    QString text;
    QRgb color = palette::blue;

    static DropinRow title(QString text) { return {std::move(text), 0x999999}; }
    static DropinRow destructive(QString text) { return {std::move(text), palette::red}; }
};

} // namespace dozu
