/*
 * Plays one sound and announces its end; an empty or "undefined" path announces it at once, so
 * listeners must be in place before playSound.
 */
#include "games/dozudazodUruzez/sound/SoundObject.h"

#include "platform/audio/Sound.h"

#include <cmath>

namespace dozu {

SoundObject::SoundObject(QString url)
    : m_url(url == "undefined" ? QString() : std::move(url))
{
}

SoundObject::~SoundObject() = default;

void SoundObject::playSound()
{
    const auto announceEnd = [this] { dispatchEvent("soundFinished"); };
    if (m_url.isEmpty()) {
        announceEnd();
        return;
    }
    if (!m_sound)
        m_sound = std::make_unique<Sound>(":/" + m_url);
    m_sound->play(s_volume, announceEnd);
}

void SoundObject::setLoundness(double setting)
{
    constexpr double perceivedLoudnessExponent = 1.5;
    // A setting of 0.25 gives 0.125, which counts from the next playSound on.
    s_volume = setting > 0 ? std::pow(setting, perceivedLoudnessExponent) : 0;
}

} // namespace dozu
