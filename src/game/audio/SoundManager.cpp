/*
 * Plays the level's effects and music through audio sources carried by the children of its own
 * object. Awake settles which manager survives and fills the source handles; Start then begins the
 * music. An effect takes its clip, volume and pitch from the sound record or the skin record, and
 * the saved sound flag is read at that moment. With the flag off a sound is still played, at zero
 * volume. Other code reaches the manager through Sound(), which can give null. The flags
 * pauseMusic and clocktimeActive carry the music hold and the clock's state from one call to the
 * next.
 */
#include "game/audio/SoundManager.h"

#include <array>
#include <string>
#include <vector>

#include "game/audio/SOSoundManager.h"
#include "game/data/JsonLoad.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "game/shop/SOPlayer.h"

namespace audio {

// The audio sources are not registered here, since FindSources fills them from the children.
// Operation names are strings written out by hand, so renaming a method leaves its key as it was.
MUD_COMPONENT(SoundManager) {
    t.Field("mySoSound", &SoundManager::mySoSound)
        .Field("mySoPlayer", &SoundManager::mySoPlayer)
        .Field("finalScene", &SoundManager::finalScene)
        .Field("clocktimeActive", &SoundManager::clocktimeActive)
        .Field("volOtherAudioClipPressButton", &SoundManager::volOtherAudioClipPressButton)
        .Field("pitchOtherAudioClipPressButton", &SoundManager::pitchOtherAudioClipPressButton)
        .Op("ShockWall", &SoundManager::ShockWall)
        .Op("Colectables", &SoundManager::Colectables)
        .Op("GateSound", &SoundManager::GateSound)
        .Op("LoseGame", &SoundManager::LoseGame)
        .Op("UhouFinalScene", &SoundManager::UhouFinalScene)
        .Op("DoubleCoins", &SoundManager::DoubleCoins)
        .Op("PayRevive", &SoundManager::PayRevive)
        .Op("BirdUp", &SoundManager::BirdUp)
        .Op("Csheep", &SoundManager::Csheep)
        .Op("CsheepExit", &SoundManager::CsheepExit)
        .Op("SpykeUp", &SoundManager::SpykeUp)
        .Op("SpykeDown", &SoundManager::SpykeDown)
        .Op("ScreanPass", &SoundManager::ScreanPass)
        .Op("ScreenRiseUp", &SoundManager::ScreenRiseUp)
        .Op("ScreenRiseDown", &SoundManager::ScreenRiseDown)
        .Op("ScreenRiseShop", &SoundManager::ScreenRiseShop)
        .Op("ButtonPress", &SoundManager::ButtonPress)
        .Op("Explose", &SoundManager::Explose)
        .Op("PortalIntro", &SoundManager::PortalIntro)
        .Op("PortalExit", &SoundManager::PortalExit)
        .Op("CannonFire", &SoundManager::CannonFire)
        .Op("CanninRecive", &SoundManager::CanninRecive)
        .Op("CubeRotateEnter", &SoundManager::CubeRotateEnter)
        .Op("CubeRotateStay", &SoundManager::CubeRotateStay)
        .Op("CubeRotateExit", &SoundManager::CubeRotateExit)
        .Op("WolfHowl", &SoundManager::WolfHowl)
        .Op("EtShot", &SoundManager::EtShot)
        .Op("EtShotExplose", &SoundManager::EtShotExplose)
        .Op("EtDeath", &SoundManager::EtDeath)
        .Op("WinAudio", &SoundManager::WinAudio)
        .Op("WinVolDownMusic", &SoundManager::WinVolDownMusic)
        .Op("MicroAnim", &SoundManager::MicroAnim)
        .Op("ActiveSFXButtonsWin", &SoundManager::ActiveSFXButtonsWin)
        .Op("OtherAudioClipPressButton", &SoundManager::OtherAudioClipPressButton)
        .Op("VolOtherAudioClipPressButton", &SoundManager::VolOtherAudioClipPressButton)
        .Op("PitchOtherAudioClipPressButton", &SoundManager::PitchOtherAudioClipPressButton)
        .Op("PlayMusic", &SoundManager::PlayMusic)
        .Op("MusicUpdate", &SoundManager::MusicUpdate)
        .Op("PlayFinalMusic", &SoundManager::PlayFinalMusic)
        .Op("DownVolMusic", &SoundManager::DownVolMusic)
        .Op("SfxActive", &SoundManager::SfxActive)
        .Op("ClockTime", &SoundManager::ClockTime)
        .Op("SetClockTimeActive", &SoundManager::SetClockTimeActive)
        .Op("PitchClockTime", &SoundManager::PitchClockTime);
}

namespace {

using SourceField = SoundManager::Source SoundManager::*;
using S = SoundManager;

// The sources of each child of the manager's object, in the order the child carries them. The
// micro-animation source is chosen apart: child 6's own, or the gate's.
const std::array<std::vector<SourceField>, SoundManager::SourceChildren> Layout{{
    {&S::asMusic, &S::asMusicFinal},
    {&S::asStageWin, &S::asStageWinUhou},
    {&S::asColectable},
    {&S::asGate},
    {&S::asStageLose},
    {&S::asShockPlayer},
    {},
    {&S::asClock},
    {&S::asDoubleCoins, &S::asPayRevive},
    {&S::asBirdUp, &S::asCsheep, &S::asCsheepExit},
    {&S::asSpykeUp, &S::asSpykeDown},
    {&S::asButtonPress, &S::asScreenPass},
    {&S::asPortalIntro, &S::asPortalExit, &S::asCubeRotateEnter, &S::asCubeRotateExit, &S::asCubeRotateStay},
    {&S::asCannonFire, &S::asCannonRecive, &S::asExplose},
    {&S::asScreenRiseUp, &S::asScreenRiseShop, &S::asScreenRiseDown},
    {&S::asWolfHowl},
    {&S::asEtShot, &S::asEtShotExplose, &S::asEtDeath},
}};
// This child's row in Layout is empty, so the general loop in FindSources assigns nothing from it
// and reports nothing missing.
constexpr int MicroAnimChild = 6;
// The gate's child serves as the fallback. Its first source is then both asGate and asMicroAnim,
// so a gate sound and a micro-animation replace each other's clip.
constexpr int GateChild = 3;

// Gives an empty list for a child the object does not have, so a short hierarchy ends up as
// missing sources rather than a bad child access.
std::vector<eng::AudioSource*> SourcesOfChild(const eng::Transform& rig, int child) {
    if (child >= rig.childCount()) return {};
    return rig.GetChild(child)->gameObject().GetComponents<eng::AudioSource>();
}

} // namespace

// ---- creation ----------------------------------------------------------------------------------

void SoundManager::Awake() {
    // Runs before instance is set, so that a manager from a later scene still finds the earlier
    // one in instance.
    SurviveOrLeave();
    if (!instance) instance = this;
    if (!mySoSound) eng::Log::Error("SoundManager on '" + name() + "' has no sound record: its effects stay silent");
    if (!mySoPlayer) eng::Log::Error("SoundManager on '" + name() + "' has no skin record: no wall or win sound");
    FindSources();
}

// The first manager outlives its scene; one that a later scene brings finds it there and leaves.
// The finale's copy would have started the finale music, so the survivor starts it instead.
void SoundManager::SurviveOrLeave() {
    // The search counts this object too when it carries the tag, so fewer than two means that no
    // other manager is present.
    if (eng::Engine::Get().FindGameObjectsWithTag(Tag).size() < 2) {
        eng::Engine::Get().DontDestroyOnLoad(gameObject());
        return;
    }
    eng::Destroy(&gameObject());
    SoundManager* survivor = instance.Get();
    // The comparison with this keeps a manager that is itself leaving from being asked to play the
    // finale music.
    if (finalScene && survivor && survivor != this) survivor->PlayFinalMusic();
}

// Fills the source handles by position: the row of Layout is the child's index, and the place in
// the row is the order of the AudioSource components on that child. Reordering children or
// components in the scene therefore needs the same change in Layout.
void SoundManager::FindSources() {
    for (int child = 0; child < SourceChildren; ++child) {
        const std::vector<eng::AudioSource*> found = SourcesOfChild(transform(), child);
        const std::vector<SourceField>& wanted = Layout[static_cast<size_t>(child)];
        for (size_t k = 0; k < wanted.size(); ++k) {
            // A source that is not there becomes null and is logged, and the sounds that use it
            // then return early. If child 12 carries three sources, the first three handles of its
            // row are set, while asCubeRotateExit and asCubeRotateStay are null and reported as
            // sources 3 and 4.
            this->*wanted[k] = k < found.size() ? found[k] : nullptr;
            if (k >= found.size())
                eng::Log::Error("SoundManager on '" + name() + "': child " + std::to_string(child) +
                                " lacks audio source " + std::to_string(k));
        }
    }
    // The choice is made once, while the manager wakes, by whether an object named by
    // MicroAnimObject can be found at that time.
    const std::vector<eng::AudioSource*> micro =
        SourcesOfChild(transform(), eng::Find(MicroAnimObject) ? MicroAnimChild : GateChild);
    asMicroAnim = micro.empty() ? nullptr : micro.front();
}

// A manager that comes back to the menu from a level holds its music there, as one starting up in
// the menu does, so the menu's own music is heard alone; the next level brings it back.
void SoundManager::MenuPresent(eng::Component& menuController) {
    // The controller is remembered even when no manager exists yet, so that a manager starting
    // later can see in Start that it is in the menu.
    menuController_ = &menuController;
    if (SoundManager* manager = instance.Get()) manager->HoldMusic();
}

void SoundManager::HoldMusic() {
    for (const Source& music : {asMusic, asMusicFinal})
        if (eng::AudioSource* source = music.Get()) source->Pause();
    // Tells DownVolMusic that there is a pause to undo; without it the next call would change the
    // volume and leave the music paused.
    pauseMusic = true;
}

// The order matters: PlayMusic sets the clip, MusicUpdate sets the volume, and the hold comes
// after both because each of them calls Play. The finale music starts last, so a menu hold does
// not pause it.
void SoundManager::Start() {
    PlayMusic();
    MusicUpdate();
    if (menuController_.Get()) HoldMusic();
    if (finalScene) PlayFinalMusic();
}

// ---- playing -----------------------------------------------------------------------------------

bool SoundManager::SoundOn() {
    const data::JsonLoad* load = data::JsonLoad::instance.Get();
    return load && load->valores.sfxActive;
}

// With the sound on, 0.8 and 1.2 are set as given; with it off both become 0. The source keeps
// these values until something sets them again, so changing the saved flag does not by itself
// alter an effect already playing.
void SoundManager::Loudness(eng::AudioSource& source, float volume, float pitch) {
    const bool on = SoundOn();
    source.volume = on ? volume : 0;
    source.pitch = on ? pitch : 0;
}

// The clip is replaced on the source itself, so two sounds that share a source cannot keep
// separate clips.
void SoundManager::StandardPlay(const Source& source, const Clip& clip, float volume, float pitch) {
    eng::AudioSource* target = source.Get();
    if (!target) return;
    target->clip = clip;
    target->Play();
    Loudness(*target, volume, pitch);
}

// Takes pointers to members of the record, so the one-line effects below name their clip, volume
// and pitch without touching the record. The null check here covers them all: without a record
// nothing plays.
void SoundManager::Effect(const Source& source, Clip SOSoundManager::*clip, float SOSoundManager::*volume,
                          float SOSoundManager::*pitch) {
    if (const SOSoundManager* sound = mySoSound.get())
        StandardPlay(source, sound->*clip, sound->*volume, sound->*pitch);
}

// The clip and its levels come from the skin record, so this sound works without the sound record
// and is silent without a skin.
void SoundManager::ShockWall() {
    if (const shop::SOPlayer* skin = mySoPlayer.get())
        StandardPlay(asShockPlayer, skin->shockPlay, skin->volShockPlayer, skin->PitShockPlayer);
}

using SO = SOSoundManager;

void SoundManager::Colectables() { Effect(asColectable, &SO::acColectable, &SO::flVolColectable, &SO::flPitColectable); }
void SoundManager::GateSound() { Effect(asGate, &SO::acGate, &SO::flVolGate, &SO::flPitGate); }
void SoundManager::LoseGame() { Effect(asStageLose, &SO::acStageLose, &SO::flVolDeath, &SO::flPitDeath); }
// Shares its source with WinVolDownMusic, so whichever is called later puts its own clip there.
void SoundManager::UhouFinalScene() { Effect(asStageWinUhou, &SO::acUhou, &SO::flVolUhou, &SO::flPitUhou); }
void SoundManager::DoubleCoins() {
    Effect(asDoubleCoins, &SO::acDoubleCoins, &SO::flVolDoubleCoins, &SO::flPitDoubleCoins);
}
void SoundManager::PayRevive() { Effect(asPayRevive, &SO::acPayRevive, &SO::flVolPayRevive, &SO::flPitPayRevive); }
void SoundManager::BirdUp() { Effect(asBirdUp, &SO::acBirdUp, &SO::flVolBirdUp, &SO::flPitBirdUp); }
void SoundManager::Csheep() { Effect(asCsheep, &SO::acCsheep, &SO::flVolCsheep, &SO::flPitCsheep); }
void SoundManager::CsheepExit() {
    Effect(asCsheepExit, &SO::acCsheepExit, &SO::flVolCsheepExit, &SO::flPitCsheepExit);
}
void SoundManager::SpykeUp() { Effect(asSpykeUp, &SO::acSpykeUp, &SO::flVolSpykeUp, &SO::flPitSpykeUp); }
void SoundManager::SpykeDown() { Effect(asSpykeDown, &SO::acSpykeDown, &SO::flVolSpykeDown, &SO::flPitSpykeDown); }
void SoundManager::ScreanPass() {
    Effect(asScreenPass, &SO::acScreenPass, &SO::flVolScreenPass, &SO::flPitScreenPass);
}
void SoundManager::ScreenRiseUp() {
    Effect(asScreenRiseUp, &SO::acScreenRiseUp, &SO::flVolScreenRiseUp, &SO::flPitScreenRiseUp);
}
void SoundManager::ScreenRiseDown() {
    Effect(asScreenRiseDown, &SO::acScreenRiseDown, &SO::flVolScreenRiseDown, &SO::flPitScreenRiseDown);
}
void SoundManager::ScreenRiseShop() {
    Effect(asScreenRiseShop, &SO::acScreenRiseShop, &SO::flVolScreenRiseShop, &SO::flPitScreenRiseShop);
}
void SoundManager::ButtonPress() {
    Effect(asButtonPress, &SO::acButtonPress, &SO::flVolButtonPress, &SO::flPitButtonPress);
}
void SoundManager::Explose() { Effect(asExplose, &SO::acExplose, &SO::flVolExplose, &SO::flPitExplose); }
void SoundManager::PortalIntro() {
    Effect(asPortalIntro, &SO::acPortalEnter, &SO::flVolPortalEnter, &SO::flPitPortalEnter);
}
void SoundManager::PortalExit() {
    Effect(asPortalExit, &SO::acPortalExit, &SO::flVolPortalExit, &SO::flPitPortalExit);
}
void SoundManager::CannonFire() {
    Effect(asCannonFire, &SO::acCannonFire, &SO::flVolCannonFire, &SO::flPitCannonFire);
}
void SoundManager::CanninRecive() {
    Effect(asCannonRecive, &SO::acCannonRecive, &SO::flVolCannonRecive, &SO::flPitCannonRecive);
}
void SoundManager::CubeRotateEnter() {
    Effect(asCubeRotateEnter, &SO::acCubeRotateEnter, &SO::flVolCubeRotateEnter, &SO::flPitCubeRotateEnter);
}
void SoundManager::CubeRotateStay() {
    Effect(asCubeRotateStay, &SO::acCubeRotateStay, &SO::flVolCubeRotateStay, &SO::flPitCubeRotateStay);
}
void SoundManager::CubeRotateExit() {
    Effect(asCubeRotateExit, &SO::acCubeRotateExit, &SO::flVolCubeRotateExit, &SO::flPitCubeRotateExit);
}
void SoundManager::WolfHowl() { Effect(asWolfHowl, &SO::acWolfHowl, &SO::flVolWolfHowl, &SO::flPitWolfHowl); }
void SoundManager::EtShot() { Effect(asEtShot, &SO::acEtShot, &SO::flVolEtShot, &SO::flPitEtShot); }
void SoundManager::EtShotExplose() {
    Effect(asEtShotExplose, &SO::acEtShotExplose, &SO::flVolEtShotExplose, &SO::flPitEtShotExplose);
}
void SoundManager::EtDeath() { Effect(asEtDeath, &SO::acEtDeath, &SO::flVolEtDeath, &SO::flPitEtDeath); }

// ---- sounds with their own rules ---------------------------------------------------------------

void SoundManager::WinAudio(float /*delayPlay*/) {
    eng::AudioSource* source = asStageWin.Get();
    if (!source || !mySoSound) return;
    source->clip = mySoSound->acStageComplete;
    source->PlayDelayed(WinJingleDelay);
    Loudness(*source, mySoSound->flVolStageWin, mySoSound->flPitStageWin);
}

// Plays the skin's win sound over lowered music. A missing source or skin returns before
// DownVolMusic, so the music is not lowered for a sound that will not come.
void SoundManager::WinVolDownMusic() {
    eng::AudioSource* source = asStageWinUhou.Get();
    if (!source || !mySoPlayer) return;
    source->clip = mySoPlayer->sfxWin;
    DownVolMusic(true);
    if (SoundOn()) {
        source->volume = mySoPlayer->volSfxWin;
        source->pitch = mySoPlayer->PitSfxWin;
    } else {
        // The pitch is left as it was here, unlike in Loudness, which sets it to 0 as well.
        source->volume = 0;
    }
    source->Play();
}

// Sounds whose clip comes from the caller keep their source's pitch unless told otherwise.
void SoundManager::MicroAnim(Clip clip) {
    if (!mySoSound) return;
    eng::AudioSource* source = asMicroAnim.Get();
    if (!source) return;
    source->clip = std::move(clip);
    source->Play();
    source->volume = SoundOn() ? mySoSound->flVolMicroAnim : 0;
}

// Plays the button clip on the wall sound's source, replacing the clip there. The caller gives the
// volume, and the pitch stays as that source last had it.
void SoundManager::ActiveSFXButtonsWin(float volume) {
    eng::AudioSource* source = asShockPlayer.Get();
    if (!source || !mySoSound) return;
    source->clip = mySoSound->acButtonPress;
    source->Play();
    source->volume = SoundOn() ? volume : 0;
}

// Volume and pitch come from the two fields set by the methods below, so they have to be set
// before this call; they then hold for later calls too. The pitch is applied even with the sound
// off, and no sound record is needed.
void SoundManager::OtherAudioClipPressButton(Clip clip) {
    eng::AudioSource* source = asButtonPress.Get();
    if (!source) return;
    source->clip = std::move(clip);
    source->Play();
    source->pitch = pitchOtherAudioClipPressButton;
    source->volume = SoundOn() ? volOtherAudioClipPressButton : 0;
}

void SoundManager::VolOtherAudioClipPressButton(float volume) { volOtherAudioClipPressButton = volume; }
void SoundManager::PitchOtherAudioClipPressButton(float pitch) { pitchOtherAudioClipPressButton = pitch; }

// ---- music -------------------------------------------------------------------------------------

void SoundManager::PlayMusic() {
    eng::AudioSource* source = asMusic.Get();
    if (!source || !mySoSound) return;
    source->clip = mySoSound->music;
    source->Play();
    source->loop = true;
}

// Brings the music to its full volume or to 0 by the saved flag. It also ends the lowering made by
// DownVolMusic(true), and leaves pauseMusic as it is.
void SoundManager::MusicUpdate() {
    eng::AudioSource* source = asMusic.Get();
    if (!source || !mySoSound) return;
    source->Play();
    source->volume = SoundOn() ? mySoSound->flVolMusic : 0;
}

// Uses a source of its own and does not stop the level music on asMusic.
void SoundManager::PlayFinalMusic() {
    eng::AudioSource* source = asMusicFinal.Get();
    if (!source || !mySoSound) return;
    source->clip = mySoSound->finalMusic;
    source->Play();
    source->loop = true;
    Loudness(*source, mySoSound->flVolFinalMusic, mySoSound->flPitchFinalMusic);
}

// With the sound off nothing changes, not even the hold on music paused at start-up.
void SoundManager::DownVolMusic(bool dowm) {
    eng::AudioSource* source = asMusic.Get();
    if (!SoundOn() || !source || !mySoSound) return;
    // With flVolMusic at 0.9, true gives 0.3 and false gives 0.9 again. The value is worked out
    // from the record and not from the current volume, so repeated calls do not lower it further.
    source->volume = dowm ? mySoSound->flVolMusic / 3 : mySoSound->flVolMusic;
    // Either argument releases the hold, though only for the level music: asMusicFinal, which
    // HoldMusic also pauses, is not resumed here.
    if (pauseMusic) {
        source->UnPause();
        pauseMusic = false;
    }
}

// In memory only: writing the game-data file is left to whoever saves the record.
void SoundManager::SfxActive(bool active) {
    // The flag is stored before MusicUpdate, which reads it back through SoundOn. Without loaded
    // data nothing is stored and the music is set to 0.
    if (data::JsonLoad* load = data::JsonLoad::instance.Get()) load->valores.sfxActive = active;
    MusicUpdate();
}

// ---- the countdown's clock ---------------------------------------------------------------------

void SoundManager::ClockTime(bool desabled) {
    eng::AudioSource* source = asClock.Get();
    if (!source) return;
    if (!desabled) {
        source->Pause();
        clocktimeActive = true;
        return;
    }
    // Without a sound record the flag stays set, so a later call can still start the clock.
    if (!clocktimeActive || !mySoSound) return;
    source->clip = mySoSound->acClock;
    source->Play();
    source->loop = true;
    Loudness(*source, mySoSound->flVolClock, mySoSound->flPitClock);
    clocktimeActive = false;
}

// Setting true lets the next ClockTime(true) start the clip again without a pause in between;
// false blocks it until ClockTime(false) is called.
void SoundManager::SetClockTimeActive(bool value) { clocktimeActive = value; }

// Changes the pitch without reading the sound flag, and leaves the volume alone, so a muted clock
// stays silent. The next start through ClockTime puts the record's pitch back, or 0 with the sound
// off.
void SoundManager::PitchClockTime(float valorPitch) {
    if (eng::AudioSource* source = asClock.Get()) source->pitch = valorPitch;
}

// Gives null when there is no manager, so callers test the result before using it.
SoundManager* Sound() { return SoundManager::instance.Get(); }

} // namespace audio
