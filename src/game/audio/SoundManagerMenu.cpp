/*
 * Settles the menu's two sound switches when the scene starts and plays its clips on four sources.
 * Start works the flags out from the stored music value, sends them through SoundActive and
 * SfxActive into the record and the source volumes, then sets the toggles and starts the music.
 * Clips all start through PlayClip, so what is heard depends on the volumes those two calls left
 * behind.
 */
#include "game/audio/SoundManagerMenu.h"

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/audio/SOSoundManager.h"
#include "game/data/PreferenceKeys.h"

namespace audio {

// The strings are registered apart from the C++ names, so renaming a member alone does not rename
// its entry.
MUD_COMPONENT(SoundManagerMenu) {
    t.Field("mySoSound", &SoundManagerMenu::mySoSound)
        .Field("volMus", &SoundManagerMenu::volMus)
        .Field("asMenuMusic", &SoundManagerMenu::asMenuMusic)
        .Field("asMenuSfx", &SoundManagerMenu::asMenuSfx)
        .Field("asSFXMicroAnim", &SoundManagerMenu::asSFXMicroAnim)
        .Field("asSFXMicroAnimClound", &SoundManagerMenu::asSFXMicroAnimClound)
        .Field("acMenuMusic", &SoundManagerMenu::acMenuMusic)
        .Field("musicLoja", &SoundManagerMenu::musicLoja)
        .Field("acSfxTest", &SoundManagerMenu::acSfxTest)
        .Field("myTgMusic", &SoundManagerMenu::myTgMusic)
        .Field("myTgSFX", &SoundManagerMenu::myTgSFX)
        .Field("myImageEnabled", &SoundManagerMenu::myImageEnabled)
        .Field("myImageMusicActive", &SoundManagerMenu::myImageMusicActive)
        .Op("SoundActive", &SoundManagerMenu::SoundActive)
        .Op("SfxActive", &SoundManagerMenu::SfxActive)
        .Op("ValorToggle", &SoundManagerMenu::ValorToggle)
        .Op("PlayMusic", &SoundManagerMenu::PlayMusic)
        .Op("SwitchMusic", &SoundManagerMenu::SwitchMusic)
        .Op("ActiveSfxTest", &SoundManagerMenu::ActiveSfxTest)
        .Op("PlaySFXMicroAnimations", &SoundManagerMenu::PlaySFXMicroAnimations)
        .Op("PlaySFXMicroAnimationsClound", &SoundManagerMenu::PlaySFXMicroAnimationsClound);
}

namespace {

// On is 0 because an untouched switch reads as 0; swapping the two values would open a first run
// with the music muted.
constexpr int MusicOn = 0;
constexpr int MusicOff = 1;

void StoreMusicSwitch(int value) {
    eng::Preferences& prefs = eng::Preferences::Stored();
    prefs.SetInt(data::PreferenceKeys::Music, value);
    (void)prefs.Save(); // a store that cannot be written says so in the log; the menu goes on
}

} // namespace

void SoundManagerMenu::Start() {
    // The instance is set before the record check, so a menu without a record can still be reached
    // through it; the methods test mySoSound themselves.
    if (!instance) instance = this;
    if (!mySoSound) {
        eng::Log::Error("SoundManagerMenu on '" + name() + "' has no sound record: the menu stays silent");
        return;
    }
    // Music on (the switch never touched) brings both switches up on. Music off is kept on the
    // device so that it holds after a restart too, when the record starts again as authored; the
    // effects switch stays as the run last had it.
    if (eng::Preferences::Stored().GetInt(data::PreferenceKeys::Music) == MusicOn) {
        mySoSound->enabledSound = true;
        mySoSound->enabledSfx = true;
    } else {
        mySoSound->enabledSound = false;
    }
    // Volumes come before PlayMusic: with music off the clip still starts, at volume 0, and
    // turning the switch on later only has to raise it.
    SoundActive(mySoSound->enabledSound);
    SfxActive(mySoSound->enabledSfx);
    ValorToggle();
    PlayMusic();
}

// Changes the volume without stopping the source. The preference is written even when there is no
// record.
void SoundManagerMenu::SoundActive(bool active) {
    if (mySoSound) mySoSound->enabledSound = active;
    StoreMusicSwitch(active ? MusicOn : MusicOff);
    SetVolume(asMenuMusic, active ? volMus : 0);
    ShowMusicIcons(active);
}

// With volMus at 0.5, effects on gives 0.5 to the test sound, 0.2 to the clouds and 0.3 to the
// other animations. volMus has to be at least CloudVolume for the last to stay at or above 0.
void SoundManagerMenu::SfxActive(bool active) {
    if (mySoSound) mySoSound->enabledSfx = active;
    SetVolume(asMenuSfx, active ? volMus : 0);
    SetVolume(asSFXMicroAnimClound, active ? CloudVolume : 0);
    SetVolume(asSFXMicroAnim, active ? volMus - CloudVolume : 0);
}

// Switching a toggle runs its bindings, which set the same flags again: nothing changes.
void SoundManagerMenu::ValorToggle() {
    if (!mySoSound) return;
    if (eng::Toggle* music = myTgMusic.Get()) music->SetIsOn(mySoSound->enabledSound);
    if (eng::Toggle* sfx = myTgSFX.Get()) sfx->SetIsOn(mySoSound->enabledSfx);
}

void SoundManagerMenu::PlayMusic() { PlayClip(asMenuMusic, acMenuMusic, MusicDelay); }

// Both tunes share one source, so each replaces the other and follows the music switch. The shop's
// starts at once, since delay defaults to 0.
void SoundManagerMenu::SwitchMusic(bool switchM) {
    if (switchM)
        PlayClip(asMenuMusic, musicLoja);
    else
        PlayMusic();
}

void SoundManagerMenu::ActiveSfxTest() { PlayClip(asMenuSfx, acSfxTest); }

void SoundManagerMenu::PlaySFXMicroAnimations(Clip clip) { PlayClip(asSFXMicroAnim, std::move(clip)); }

void SoundManagerMenu::PlaySFXMicroAnimationsClound(Clip clip) { PlayClip(asSFXMicroAnimClound, std::move(clip)); }

// Exactly one image is enabled at a time; myImageMusicActive is the one shown while the music is
// off.
void SoundManagerMenu::ShowMusicIcons(bool musicOn) {
    if (eng::UiImage* on = myImageEnabled.Get()) on->SetEnabled(musicOn);
    if (eng::UiImage* off = myImageMusicActive.Get()) off->SetEnabled(!musicOn);
}

void SoundManagerMenu::SetVolume(const Source& source, float volume) {
    if (eng::AudioSource* target = source.Get()) target->volume = volume;
}

// The clip is set before playing, as the source plays whatever it holds. Without a source the call
// does nothing.
void SoundManagerMenu::PlayClip(const Source& source, Clip clip, float delay) {
    eng::AudioSource* target = source.Get();
    if (!target) return;
    target->clip = std::move(clip);
    if (delay > 0)
        target->PlayDelayed(delay);
    else
        target->Play();
}

} // namespace audio
