#pragma once

#include "platform/device/Clipboard.h"

namespace dozu {

/// The clipboard of a test's device, which no other program on the display can reach.
class HeldClipboard : public Clipboard {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

} // namespace dozu
