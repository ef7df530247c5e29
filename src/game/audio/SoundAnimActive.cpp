/*
 * Exposes four screen sounds as named operations, each passing a SoundManager method to one shared
 * helper that looks the manager up and calls it.
 */
#include "game/audio/SoundAnimActive.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"

namespace audio {

MUD_COMPONENT(SoundAnimActive) {
    t.Op("ActiveSoundPassScreen", &SoundAnimActive::ActiveSoundPassScreen)
        .Op("ActiveSoundScreenRiseUp", &SoundAnimActive::ActiveSoundScreenRiseUp)
        .Op("ActiveSoundScreenRiseDown", &SoundAnimActive::ActiveSoundScreenRiseDown)
        .Op("ActiveSoundScreenRiseShop", &SoundAnimActive::ActiveSoundScreenRiseShop);
}

namespace {

// Takes a pointer to a SoundManager method without arguments, so the null check is written once.
// The manager is looked up at the call, and without one the sound is skipped.
void Play(void (SoundManager::*sound)()) {
    if (SoundManager* manager = Sound()) (manager->*sound)();
}

} // namespace

void SoundAnimActive::ActiveSoundPassScreen() { Play(&SoundManager::ScreanPass); }
void SoundAnimActive::ActiveSoundScreenRiseUp() { Play(&SoundManager::ScreenRiseUp); }
void SoundAnimActive::ActiveSoundScreenRiseDown() { Play(&SoundManager::ScreenRiseDown); }
void SoundAnimActive::ActiveSoundScreenRiseShop() { Play(&SoundManager::ScreenRiseShop); }

} // namespace audio
