#pragma once
// The main menu's own sound: its music (the shop has a tune of its own), a test sound for the
// effects switch and two sources for the menu's little animations. The music and effects switches
// live in the shared sound record for the run; the music switch is also kept on the device in the
// "Music" preference. Once set, the switches act through the sources' volumes: playing a menu
// sound never looks at them again.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class Toggle;
class UiImage;
struct AudioClipData;
} // namespace eng

namespace audio {

struct SOSoundManager;

class SoundManagerMenu : public eng::Component {
public:
    using Clip = std::shared_ptr<eng::AudioClipData>;
    using Source = eng::Handle<eng::AudioSource>;
    // The menu music waits this long after the menu opens, and after the shop's tune ends.
    static constexpr float MusicDelay = 2.5f;
    // The cloud animations are heard at this level while effects are on; the other little
    // animations at volMus less this.
    static constexpr float CloudVolume = 0.2f;

    static inline eng::Handle<SoundManagerMenu> instance;

    std::shared_ptr<SOSoundManager> mySoSound;
    float volMus = 0;
    Source asMenuMusic;
    Source asMenuSfx;
    Source asSFXMicroAnim;
    Source asSFXMicroAnimClound;
    Clip acMenuMusic;
    Clip musicLoja;
    Clip acSfxTest;
    eng::Handle<eng::Toggle> myTgMusic;
    eng::Handle<eng::Toggle> myTgSFX;
    eng::Handle<eng::UiImage> myImageEnabled;
    eng::Handle<eng::UiImage> myImageMusicActive;

    void Start() override;

    void SoundActive(bool active);
    void SfxActive(bool active);
    void ValorToggle();
    void PlayMusic();
    void SwitchMusic(bool switchM);
    void ActiveSfxTest();
    void PlaySFXMicroAnimations(Clip clip);
    void PlaySFXMicroAnimationsClound(Clip clip);

private:
    void ShowMusicIcons(bool musicOn);
    static void SetVolume(const Source& source, float volume);
    static void PlayClip(const Source& source, Clip clip, float delay = 0);
};

} // namespace audio
