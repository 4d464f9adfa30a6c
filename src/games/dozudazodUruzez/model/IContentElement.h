#pragma once

#include <QString>

namespace dozu {

/// A clue as the clue lists see it.
class IContentElement {
public:
    virtual ~IContentElement() = default;

    /// The clue text.
    virtual const QString& info() const = 0;
    /// The clue number.
    virtual int no() const = 0;
};

} // namespace dozu
