#pragma once

#include <QFont>
#include <QString>

namespace dozu {

/// The embedded faces: "Arial", "Arial Bold", "Arial Italic", "Jura", "Jura-Bold", "VAG-HandWritten" and
/// "Material Icons". SVG pictures name them the same way. Signs that a face lacks come from an embedded fallback.
class Fonts {
public:
    static bool isEmbedded(const QString& face);

    /// An unhinted font of `pixelSize`; the device's font of that name when the face is not embedded.
    static QFont font(const QString& face, int pixelSize, bool bold = false, bool italic = false);
};

} // namespace dozu
