#pragma once

#include <QByteArray>

namespace dozu::fuzz {

/// Each fuzz target defines this. It may refuse the input by throwing `DecodeError`; all else is a finding.
void consume(const QByteArray& input);

/// Ends the run with a finding unless the condition holds.
void require(bool condition, const char* promise);

} // namespace dozu::fuzz
