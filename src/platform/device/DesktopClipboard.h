#pragma once

#include "platform/device/Clipboard.h"

namespace dozu {

/// The desktop's clipboard, shared with its other programs.
class DesktopClipboard : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
};

} // namespace dozu
