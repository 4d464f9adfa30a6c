#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace dozu {

/// One sound file with one voice, mixed with all others. Without an audio device or a readable file it is silent.
class Sound {
public:
    explicit Sound(const QString& path);
    ~Sound();

    /// Plays from the start at a volume from 0 to 1, cutting this sound's own earlier playback.
    void play(double volume, std::function<void()> onFinished = {});
    void stop();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu
