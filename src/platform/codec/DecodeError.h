#pragma once

#include <QString>

#include <stdexcept>

namespace dozu {

/// Outside data is not what it should be. The message says why, in words fit for the log.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

} // namespace dozu
