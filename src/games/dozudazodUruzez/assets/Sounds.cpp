/*
 * Plays each sound through a shared set of sound objects, after asking the options whether sound
 * is on. The setting is read at each call, so a change takes effect with the next sound.
 */
#include "games/dozudazodUruzez/assets/Sounds.h"

#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/sound/SoundObject.h"
#include "platform/events/Lifetime.h"

#include <array>

namespace dozu {
namespace {

constexpr const char* writingFile = "sound/writing.mp3";

struct Voices {
    SoundObject button{"sound/button.mp3"};
    SoundObject click{"sound/click.mp3"};
    SoundObject applause{"sound/applause.mp3"};
    std::array<SoundObject, 3> writing{SoundObject(writingFile), SoundObject(writingFile), SoundObject(writingFile)};
    std::size_t writingIndex = 0;
};

ClassWide<Voices> voices;

void play(SoundObject& sound)
{
    if (OptionsDialog::soundOn())
        sound.playSound();
}

} // namespace

void Sounds::playButton()
{
    play(voices->button);
}

void Sounds::playClick()
{
    play(voices->click);
}

void Sounds::playApplause()
{
    play(voices->applause);
}

void Sounds::playWriting()
{
    // The counter runs on and the remainder picks the voice: 0, 1, 2, then 0 again. With one
    // voice, a letter would have to share the object still sounding for the letter before.
    play(voices->writing[voices->writingIndex++ % voices->writing.size()]);
}

} // namespace dozu
