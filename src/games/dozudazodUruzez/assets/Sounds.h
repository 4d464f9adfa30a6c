#pragma once

namespace dozu {

/// The app's four sounds. Each plays only while the user's sound setting is on.
class Sounds {
public:
    static void playButton();
    static void playClick();
    static void playApplause();
    /// Three voices take turns, so that quick pencil letters overlap.
    static void playWriting();
};

} // namespace dozu
