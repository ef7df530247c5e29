// The shipped menu's music and effects switches, and its tunes, as a player meets them.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/audio/SOSoundManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManagerMenu.h"
#include "game/data/PreferenceKeys.h"
#include "game/ui/MenuScene.h"

namespace test {
namespace {

constexpr const char* MusicSwitch = "Canvas/Main/Switches/tgMusic";
constexpr const char* EffectsSwitch = "Canvas/Main/Switches/tgSfx";

class MenuSoundSwitches : public ::testing::Test {
protected:
    // The sources hang under the SoundMenu object and are looked up afresh on each call, so the
    // helper still works after Visit has replaced the scene.
    eng::AudioSource& Menu(const char* source) { return menu.Get<eng::AudioSource>(std::string("SoundMenu/") + source); }
    bool On(const char* toggle) { return menu.Get<eng::Toggle>(toggle).isOn(); }
    bool Icon(const char* name) { return menu.Get<eng::UiImage>(std::string(MusicSwitch) + "/icon/" + name).enabled(); }
    // Gives an empty name when no clip is set, so a comparison fails cleanly instead of following
    // a null clip.
    std::string MenuTune() {
        const auto& clip = Menu("MenuMusic").clip;
        return clip ? clip->name : "";
    }
    // FAIL leaves only this helper, so a test carries on after a failed load with the failure
    // recorded. The half second lets the new scene start its sounds before they are checked.
    void Visit(const std::string& scene) {
        if (auto error = menu.runner().LoadScene(scene)) FAIL() << *error;
        menu.RunSeconds(0.5f);
    }

    MenuScene menu;
};

TEST_F(MenuSoundSwitches, BothComeUpOnAndTheMenuMusicStartsWhileTheLevelMusicWaits) {
    EXPECT_TRUE(On(MusicSwitch));
    EXPECT_TRUE(On(EffectsSwitch));
    EXPECT_TRUE(Icon("on"));
    EXPECT_FALSE(Icon("off"));
    menu.RunSeconds(3);
    EXPECT_TRUE(Menu("MenuMusic").isPlaying());
    EXPECT_GT(Menu("MenuMusic").volume, 0);
    EXPECT_FALSE(audio::SoundManager::instance->asMusic->isPlaying());
}

// Switched off, the menu's music stays off on the next visit after a level, while the level's
// own music goes by the level's sound setting alone.
TEST_F(MenuSoundSwitches, TheMusicSwitchIsKeptAcrossScenesAndOnTheDevice) {
    ASSERT_TRUE(menu.Tap(MusicSwitch));
    EXPECT_FALSE(On(MusicSwitch));
    // The stored value is the reverse of the switch: 1 means the music is off and 0 means it is
    // on.
    EXPECT_EQ(menu.Pref(std::string(data::PreferenceKeys::Music)), 1);
    // Off is done through the volume, so that is what is checked here rather than isPlaying.
    EXPECT_FLOAT_EQ(Menu("MenuMusic").volume, 0);
    EXPECT_FALSE(Icon("on"));
    EXPECT_TRUE(Icon("off"));

    Visit("FasesOficiais - 1A");
    // The menu's switch is still off at this point, yet the level's music must be heard, as it
    // comes from SoundManager's own source.
    EXPECT_TRUE(audio::SoundManager::instance->asMusic->isPlaying());
    EXPECT_GT(audio::SoundManager::instance->asMusic->volume, 0);

    Visit("Menu");
    EXPECT_FALSE(On(MusicSwitch));
    EXPECT_TRUE(On(EffectsSwitch));
    EXPECT_FLOAT_EQ(Menu("MenuMusic").volume, 0);
    EXPECT_FALSE(audio::SoundManager::instance->asMusic->isPlaying()) << "the level music goes on in the menu";

    ASSERT_TRUE(menu.Tap(MusicSwitch));
    EXPECT_EQ(menu.Pref(std::string(data::PreferenceKeys::Music)), 0);
    EXPECT_GT(Menu("MenuMusic").volume, 0);
}

TEST_F(MenuSoundSwitches, TheEffectsSwitchSilencesTheMenuEffectsAndPlaysTheTestSound) {
    ASSERT_TRUE(menu.Tap(EffectsSwitch));
    // One switch covers all three effect sources, and the music must keep its volume meanwhile.
    for (const char* source : {"MenuSfx", "MicroAnim", "MicroAnimCloud"}) EXPECT_FLOAT_EQ(Menu(source).volume, 0) << source;
    EXPECT_GT(Menu("MenuMusic").volume, 0);
    ASSERT_TRUE(menu.Tap(EffectsSwitch));
    // Switching the effects back on plays a sample at once, so the player hears that they work.
    EXPECT_GT(Menu("MenuSfx").volume, 0);
    EXPECT_TRUE(Menu("MenuSfx").isPlaying());
    EXPECT_EQ(Menu("MenuSfx").clip->name, "sfx-test");
}

// The menu's buttons click through the menu's own effects, so its effects switch silences them.
TEST_F(MenuSoundSwitches, TheMenuButtonsClickThroughTheMenuEffects) {
    for (bool effectsOn : {true, false}) {
        SCOPED_TRACE(effectsOn);
        // The switch comes up on, so the first pass leaves it alone and only the second taps it.
        if (On(EffectsSwitch) != effectsOn) {
            ASSERT_TRUE(menu.Tap(EffectsSwitch));
        }
        // Stopped first, so that a playing source afterwards can only come from the button just
        // tapped and not from an earlier sound.
        Menu("MicroAnim").Stop();
        ASSERT_TRUE(menu.Tap("Canvas/Main/btLevels"));
        EXPECT_TRUE(Menu("MicroAnim").isPlaying());
        EXPECT_EQ(Menu("MicroAnim").clip->name, "button-press");
        // The click is played in both passes. With the effects off the source runs at volume 0, so
        // isPlaying alone would not show the silence.
        EXPECT_EQ(Menu("MicroAnim").volume > 0, effectsOn);
        ASSERT_TRUE(menu.Tap("Canvas/LevelScreen/Panel/btBack"));
    }
}

TEST_F(MenuSoundSwitches, TheShopHasItsOwnTuneAndLeavingItBringsTheMenuMusicBack) {
    // Gives the menu music time to start, so the shop's tune is seen to replace one that is
    // playing.
    menu.RunSeconds(3);
    ASSERT_TRUE(menu.Tap("Canvas/Main/btSkins"));
    EXPECT_EQ(MenuTune(), "music-shop");
    EXPECT_TRUE(Menu("MenuMusic").isPlaying());
    ASSERT_TRUE(menu.Tap("Canvas/SkinMenu/btBack"));
    EXPECT_EQ(MenuTune(), "music-menu");
}

} // namespace
} // namespace test
