#pragma once

#include "platform/events/EventDispatcher.h"

namespace dozu {

class Sound;

/// One packaged sound file, played at the volume that all sounds share. Raises "soundFinished" at its end.
/// Callers check the user's sound setting.
class SoundObject : public EventDispatcher {
public:
    /// `url` is relative to the assets, such as "sound/button.mp3"; it is loaded at the first play.
    explicit SoundObject(QString url);
    ~SoundObject() override;

    /// Plays from the start, cutting this object's own earlier playback.
    void playSound();

    /// Sets the shared volume from the user's setting, 0 to 1.
    static void setLoundness(double setting);
    static double volume() { return s_volume; }

private:
    static inline double s_volume = 0.5;

    QString m_url;
    std::unique_ptr<Sound> m_sound;
};

} // namespace dozu
