#pragma once

#include <QString>

namespace dozu {

/// The text that the user has copied, for any app of the device to paste.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

} // namespace dozu
