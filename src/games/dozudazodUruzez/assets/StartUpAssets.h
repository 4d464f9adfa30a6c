#pragma once

namespace dozu {

/// Registers the bitmap fonts "Arial", "VAG-HandWritten", "Jura", "fifth", "Aria2", "Second", "Kursiv" and "HelpFont".
void buildBitmapFonts();

/// Registers the atlases "basics", "main", "leisten", "special", "mipmap" and "language".
void buildAtlases();

} // namespace dozu
