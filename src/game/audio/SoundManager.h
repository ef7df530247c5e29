#pragma once
// The sound of the play scenes: every sound of play is one named operation here, so gameplay never
// touches audio itself; the manager picks the source, clip, volume and pitch. One manager survives
// scene changes and serves every later scene; the copy a later scene brings removes itself.
//
// The saved record's sound flag is read at every call. With it off nothing is skipped: sounds start
// at volume 0 (most at pitch 0 too). Switching it brings the music up or down at once; an effect
// already under way keeps the level it started with.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
struct AudioClipData;
} // namespace eng
namespace shop {
struct SOPlayer;
}

namespace audio {

struct SOSoundManager;

class SoundManager : public eng::Component {
public:
    using Clip = std::shared_ptr<eng::AudioClipData>;
    using Source = eng::Handle<eng::AudioSource>;
    // The object carrying the manager has this tag; counting them tells a later scene's copy.
    static constexpr const char* Tag = "Music";
    // An active object of this name gives the micro-animation sounds a source of their own.
    static constexpr const char* MicroAnimObject = "MicroAnimSfx";
    static constexpr int SourceChildren = 17;
    static constexpr float WinJingleDelay = 1;

    static inline eng::Handle<SoundManager> instance;

    std::shared_ptr<SOSoundManager> mySoSound;
    std::shared_ptr<shop::SOPlayer> mySoPlayer;
    bool finalScene = false;
    bool clocktimeActive = true;
    float volOtherAudioClipPressButton = 0;
    float pitchOtherAudioClipPressButton = 0;
    Source asShockPlayer, asStageWin, asStageWinUhou, asColectable, asGate, asStageLose, asMusic, asMusicFinal,
        asButtonPress, asMicroAnim, asClock, asDoubleCoins, asPayRevive, asBirdUp, asCsheep, asCsheepExit, asSpykeUp,
        asSpykeDown, asScreenPass, asScreenRiseUp, asScreenRiseDown, asScreenRiseShop, asPortalIntro, asPortalExit,
        asCubeRotateEnter, asCubeRotateStay, asCubeRotateExit, asCannonFire, asCannonRecive, asExplose, asWolfHowl,
        asEtShot, asEtShotExplose, asEtDeath;
    bool pauseMusic = true;

    void Awake() override;
    void Start() override;

    // The main menu's controller says it is in the scene, at its creation: the manager, starting
    // up there or back from a level, holds its music paused until the next level lowers it.
    static void MenuPresent(eng::Component& menuController);

    // One-shot effects, each on its own source.
    void ShockWall();
    void Colectables();
    void GateSound();
    void LoseGame();
    void UhouFinalScene();
    void DoubleCoins();
    void PayRevive();
    void BirdUp();
    void Csheep();
    void CsheepExit();
    void SpykeUp();
    void SpykeDown();
    void ScreanPass();
    void ScreenRiseUp();
    void ScreenRiseDown();
    void ScreenRiseShop();
    void ButtonPress();
    void Explose();
    void PortalIntro();
    void PortalExit();
    void CannonFire();
    void CanninRecive();
    void CubeRotateEnter();
    void CubeRotateStay();
    void CubeRotateExit();
    void WolfHowl();
    void EtShot();
    void EtShotExplose();
    void EtDeath();

    // The win jingle starts WinJingleDelay after the call, whatever delayPlay says.
    void WinAudio(float delayPlay);
    void WinVolDownMusic();
    void MicroAnim(Clip clip);
    void ActiveSFXButtonsWin(float volume);
    void OtherAudioClipPressButton(Clip clip);
    void VolOtherAudioClipPressButton(float volume);
    void PitchOtherAudioClipPressButton(float pitch);

    void PlayMusic();
    void MusicUpdate();
    void PlayFinalMusic();
    void DownVolMusic(bool dowm);
    void SfxActive(bool active);

    // The after-death countdown calls ClockTime(true) every frame and ClockTime(false) when it ends;
    // the tick starts once per countdown.
    void ClockTime(bool desabled);
    void SetClockTimeActive(bool value);
    void PitchClockTime(float valorPitch);

private:
    static bool SoundOn();
    void SurviveOrLeave();
    void HoldMusic();
    void FindSources();
    // Volume and pitch, or 0 and 0 with the sound off.
    static void Loudness(eng::AudioSource& source, float volume, float pitch);
    // Starts clip on source with Loudness.
    static void StandardPlay(const Source& source, const Clip& clip, float volume, float pitch);
    void Effect(const Source& source, Clip SOSoundManager::*clip, float SOSoundManager::*volume,
                float SOSoundManager::*pitch);

    static inline eng::Handle<eng::Component> menuController_;
};

// The scene's sound manager; null in a scene without one.
SoundManager* Sound();

} // namespace audio
