/*
 * Plays sounds through SDL_mixer. Each sound holds its loaded data and a share of the one audio
 * device, which opens with the first sound and closes with the last. Playing ends the sound's own
 * earlier run, asks for a free voice and times the end callback separately. So the callback still
 * comes when nothing can be heard.
 */
#include "platform/audio/Sound.h"

#include "platform/device/Files.h"
#include "platform/time/Timer.h"

#include <QDebug>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace dozu {
namespace {

/// The audio device, open while any sound exists.
class Mixer {
public:
    static constexpr int voiceCount = 32;

    static std::shared_ptr<Mixer> shared()
    {
        // A weak pointer does not keep the device open by itself; once the last sound is gone, the
        // next one opens it anew.
        static std::weak_ptr<Mixer> current;
        auto mixer = current.lock();
        if (!mixer)
            current = mixer = std::make_shared<Mixer>();
        return mixer;
    }

    Mixer()
    {
        // SIGINT and SIGTERM belong to the host, which saves the game on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channelCount, bufferSamples, nullptr, 0) == 0;
        if (m_isOpen)
            Mix_AllocateChannels(voiceCount);
        else
            qWarning() << "There will be no sound:" << SDL_GetError();
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer()
    {
        if (m_isOpen)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    bool isOpen() const { return m_isOpen; }

    static double milliseconds(const Mix_Chunk& chunk)
    {
        // One second takes 44,100 * 2 * 2 = 176,400 bytes, so a chunk of 88,200 bytes lasts 500
        // ms.
        return 1000.0 * chunk.alen / (sampleRate * channelCount * sizeof(Sint16));
    }

private:
    static constexpr int sampleRate = 44'100;
    static constexpr int channelCount = 2;
    static constexpr int bufferSamples = 1024;

    bool m_isOpen = false;
};

} // namespace

class Sound::Impl {
public:
    explicit Impl(const QString& path)
    {
        if (!m_mixer->isOpen())
            return;
        const QByteArray bytes = readFile(path);
        // The final 1 makes the mixer close the stream after loading; the bytes need to live only
        // until then.
        if (!bytes.isEmpty())
            m_chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1));
        if (!m_chunk)
            qWarning() << "Cannot load the sound" << path << "-" << (bytes.isEmpty() ? "no data" : Mix_GetError());
    }

    void play(double volume, std::function<void()> onFinished)
    {
        stop();
        if (m_chunk && volume > 0) {
            // A faint volume such as 0.003 would round to 0 of 128, so it is raised to 1 to stay
            // audible.
            Mix_VolumeChunk(m_chunk.get(), std::max(1, qRound(std::min(volume, 1.0) * MIX_MAX_VOLUME)));
            // The first free voice is taken. If all are busy the result is -1, which stop() passes
            // over.
            m_voice = Mix_PlayChannel(-1, m_chunk.get(), 0);
        }
        // A silent volume still waits for the sound's full length, and a sound that failed to load
        // uses a delay of 0.
        if (onFinished)
            m_end.start(m_chunk ? Mixer::milliseconds(*m_chunk) : 0, std::move(onFinished));
    }

    void stop()
    {
        m_end.stop();
        // After this sound has ended, its voice may have gone to another.
        if (m_voice >= 0 && Mix_GetChunk(m_voice) == m_chunk.get())
            Mix_HaltChannel(m_voice);
    }

private:
    // Members are destroyed in reverse order, so the mixer must stay declared before the chunk:
    // the chunk is then freed while the device is still open.
    std::shared_ptr<Mixer> m_mixer = Mixer::shared();
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> m_chunk{nullptr, Mix_FreeChunk};
    int m_voice = -1;
    Timer m_end;
};

Sound::Sound(const QString& path)
    : m_impl(std::make_unique<Impl>(path))
{
}

Sound::~Sound() = default;

void Sound::play(double volume, std::function<void()> onFinished)
{
    m_impl->play(volume, std::move(onFinished));
}

void Sound::stop()
{
    m_impl->stop();
}

} // namespace dozu
