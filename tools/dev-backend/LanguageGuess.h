#pragma once

#include <QString>

namespace dozu::dev {

/// "en", "de", "es", "it", "pt" or "fr", judged by the commonest words of each; "none" when no language leads.
QString guessLanguage(const QString& text);

} // namespace dozu::dev
