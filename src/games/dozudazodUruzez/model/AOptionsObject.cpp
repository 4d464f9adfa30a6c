/*
 * Sets up, resets and applies the user's settings. The stored volume and the one shared by all
 * sounds must agree, so `init`, `defaultValues` and `setSoundVolume` each pass it on to
 * `SoundObject`.
 */
#include "games/dozudazodUruzez/model/AOptionsObject.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/sound/SoundObject.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/codec/Escape.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace dozu {

AOptionsObject::AOptionsObject()
{
    m_fields.appRated = Clock::now();
    if (MyAD::extContext()) {
        m_fields.userIDTemp = Device::current().id();
        m_fields.userID = m_fields.userIDTemp;
    } else {
        // Without the extension context the time and a random number are joined as text, and
        // `userID` stays empty.
        constexpr double randomRange = 1000;
        m_fields.userIDTemp = numberText(Clock::now()) + numberText(Random::next() * randomRange);
    }
}

void AOptionsObject::init(Fields fields)
{
    m_fields = std::move(fields);
    SoundObject::setLoundness(soundVolume());
}

void AOptionsObject::defaultValues()
{
    // Supplies the switch groups, all on. Volume, rating, completion level and square style are
    // written out because a fresh object holds not-a-number there.
    const Fields fresh;
    m_fields.soundVolume = 0.5;
    m_fields.landscape = true;
    m_fields.minimumRating = 1;
    m_fields.downloadUnrated = true;
    m_fields.minimumCompletionLevel = 0;
    m_fields.difficulties = fresh.difficulties;
    m_fields.types = fresh.types;
    m_fields.clues = fresh.clues;
    m_fields.solving = fresh.solving;
    m_fields.squareStyle = 0;
    m_fields.QWERTZ = ScreenMetrics::lang == "DE";
    SoundObject::setLoundness(soundVolume());
}

bool AOptionsObject::isStoreRatingDue() const
{
    constexpr double gracePeriod = 36 * 60 * 60 * 1000;
    // The first test rules out users who have answered, whose value is negative; the others become
    // due after 36 hours.
    return appRated() > 0 && appRated() < Clock::now() - gracePeriod;
}

void AOptionsObject::setSoundVolume(double value)
{
    SoundObject::setLoundness(value);
    change(m_fields.soundVolume, value, "soundVolume");
}

} // namespace dozu
