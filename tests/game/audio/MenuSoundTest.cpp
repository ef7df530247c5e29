// The menu's own sound: the music and effects switches with the "Music" preference, the menu and
// shop tunes, and the little components that animations and controls call to make a sound.
#include "game/audio/SoundRig.h"

#include <functional>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/audio/ActiveMusic.h"
#include "game/audio/ActiveSfxFinalScene.h"
#include "game/audio/MicroAnimSound.h"
#include "game/audio/SFXMenuAnim.h"
#include "game/audio/SOSoundManager.h"
#include "game/audio/SoundAnimActive.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManagerMenu.h"
#include "game/data/JsonLoad.h"
#include "game/data/PreferenceKeys.h"

namespace test {
namespace {

// Writes a menu scene as JSON, opens it together with the level's manager, and works it through
// its switches, direct calls and helper components. The results are read from source volumes,
// icons, the stored preference and the recorded plays. VolMus goes into the menu manager's data,
// and the expected volumes are derived from it. Tests call Open, or Load and RunFrame separately
// when the record must change before the menu starts.
constexpr float VolMus = 0.5f;

// With playOnAwake off these sources stay quiet until something plays them, so a recorded play
// comes from the code under test.
eng::Json Sources(std::initializer_list<const char*> names) {
    eng::Json children = eng::Json::array();
    for (const char* name : names)
        children.push_back({{"name", name}, {"components", {{"AudioSource", {{"playOnAwake", false}}}}}});
    return children;
}

// Children default to an empty array, so an object without any still has a list there.
eng::Json Object(const std::string& name, eng::Json components, eng::Json children = eng::Json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// Wires a toggle to the manager through scene data. A click in a test therefore takes the whole
// way from the toggle to SoundManagerMenu, with no listener added by the test.
eng::Json OnChange(const char* op) {
    return {{"onValueChanged", {{{"target", "MenuSound"}, {"component", "SoundManagerMenu"}, {"call", op}}}}};
}

// The menu: its manager with four sources, the two switches (the music one carrying its two
// icons), two animation sound helpers (one through the level's manager, one through the menu's)
// and a staged jingle. The level's manager is there as in the shipped menu.
eng::Json MenuObjects() {
    // The values are object paths and content files, so they must match the names built below and
    // the clips the fixture writes. myImageEnabled is bound to the icon shown with the music on,
    // myImageMusicActive to the one shown with it off.
    const eng::Json manager = {{"mySoSound", "records/sound.json"},
                               {"volMus", VolMus},
                               {"asMenuMusic", "MenuSound/music"},
                               {"asMenuSfx", "MenuSound/sfx"},
                               {"asSFXMicroAnim", "MenuSound/micro"},
                               {"asSFXMicroAnimClound", "MenuSound/cloud"},
                               {"acMenuMusic", "sounds/menuMusic.json"},
                               {"musicLoja", "sounds/shopMusic.json"},
                               {"acSfxTest", "sounds/sfxTest.json"},
                               {"myTgMusic", "tgMusic"},
                               {"myTgSFX", "tgSfx"},
                               {"myImageEnabled", "tgMusic/on"},
                               {"myImageMusicActive", "tgMusic/off"}};
    // On the two animation helpers getSoundManagerMenu picks the receiver of ActiveSFX: true leads
    // to the level's manager, false to the menu's. The Jingle's source gives no volume, which the
    // test of staged sounds relies on.
    return eng::Json::array({
        Object("MenuSound", {{"SoundManagerMenu", manager}}, Sources({"music", "sfx", "micro", "cloud"})),
        Object("tgMusic", {{"Toggle", OnChange("SoundActive")}},
               eng::Json::array({Object("on", {{"Image", eng::Json::object()}}),
                                 Object("off", {{"Image", eng::Json::object()}})})),
        Object("tgSfx", {{"Toggle", OnChange("SfxActive")}}),
        Object("AnimLevel", {{"SFXMenuAnim", {{"getSoundManagerMenu", true}}},
                             {"SoundAnimActive", eng::Json::object()},
                             {"MicroAnimSound", eng::Json::object()},
                             {"ActiveSfxFinalScene", eng::Json::object()}}),
        Object("AnimMenu", {{"SFXMenuAnim", {{"getSoundManagerMenu", false}}}}),
        Object("Jingle", {{"AudioSource", {{"playOnAwake", false}, {"clip", "sounds/tap.json"}}},
                          {"ActiveMusic", {{"myAs", "Jingle"}}}}),
    });
}

class MenuSound : public SoundRig {
protected:
    // Content is written but nothing is loaded yet, so a test can still store a preference before
    // the menu opens. "Level" gives Revisit a scene to leave for.
    MenuSound() {
        for (const char* clip : {"menuMusic", "shopMusic", "sfxTest"}) WriteClip(clip, 4);
        WriteSceneWith("Menu", {.menu = true}, MenuObjects());
        WriteScene("Level");
    }
    // Opens the menu and runs its first frame.
    void Open() {
        Load("Menu");
        runner.RunFrame();
    }
    // Goes to the level and back to a newly loaded menu. References taken from the old menu don't
    // survive this, so look the objects up again afterwards, as the accessors below do at every
    // call.
    void Revisit() {
        for (const char* scene : {"Level", "Menu"}) {
            engine().scenes().LoadScene(scene);
            runner.RunFrame();
            runner.RunFrame();
        }
    }
    audio::SoundManagerMenu& menu() { return Helper<audio::SoundManagerMenu>("MenuSound"); }
    // The record the menu manager works from. It can be reached once the menu is loaded, and a
    // change made before the first frame counts for the start.
    audio::SOSoundManager& asset() { return *menu().mySoSound; }
    // The name must be one of the four children given to Sources, with the menu loaded: the lookup
    // is dereferenced unchecked.
    eng::AudioSource& MenuSource(const char* name) {
        return *eng::Find(std::string("MenuSound/") + name)->GetComponent<eng::AudioSource>();
    }
    eng::Toggle& Switch(const char* name) { return *eng::Find(name)->GetComponent<eng::Toggle>(); }
    bool IconShown(const char* name) {
        return eng::Find(std::string("tgMusic/") + name)->GetComponent<eng::UiImage>()->enabled();
    }
    // The component type is part of the lookup because one object may carry several helpers, as
    // AnimLevel does.
    template <class C>
    C& Helper(const char* object) {
        return *eng::Find(object)->GetComponent<C>();
    }
    // The stored number runs against the switch: 0 is music on, 1 is music off.
    static int MusicPreference() { return eng::Preferences::Stored().GetInt(data::PreferenceKeys::Music); }
    static void SetMusicPreference(int value) { eng::Preferences::Stored().SetInt(data::PreferenceKeys::Music, value); }
};

TEST_F(MenuSound, AFirstStartHasBothSwitchesOnAndTheMusicAfterTwoAndAHalfSeconds) {
    Open();
    EXPECT_TRUE(Switch("tgMusic").isOn());
    EXPECT_TRUE(Switch("tgSfx").isOn());
    EXPECT_TRUE(IconShown("on"));
    EXPECT_FALSE(IconShown("off"));
    EXPECT_EQ(MusicPreference(), 0);
    // The value 0 alone would not prove that the start wrote anything; the key's presence does.
    EXPECT_TRUE(eng::Preferences::Stored().HasKey(data::PreferenceKeys::Music));
    RunSeconds(3);
    const auto plays = PlaysOf("menuMusic");
    ASSERT_EQ(plays.size(), 1u);
    // A start falls on a frame, so the time may miss 2.5 by a little; one and a half frames are
    // allowed.
    EXPECT_NEAR(plays[0].time, 2.5, Frame * 1.5);
    EXPECT_FLOAT_EQ(plays[0].volume, VolMus);
}

struct StartCase {
    const char* name;
    // A value of -1 leaves the key absent, which must act like 0, music on.
    int musicPreference; // -1: never written
    // The effects flag put in the record between loading and the first frame, in place of what the
    // asset file holds.
    bool authoredSfx;
    bool musicOn, sfxOn;
};

// Music on forces both switches on; music off holds even when the record starts as authored
// (after a restart), and the effects switch keeps the record's value.
const StartCase StartCases[] = {
    {"NeverWritten", -1, false, true, true},
    {"MusicOnForcesEffectsOn", 0, false, true, true},
    {"MusicOffKeepsEffectsOn", 1, true, false, true},
    {"MusicOffKeepsEffectsOff", 1, false, false, false},
};

class MenuSwitchesAtStart : public MenuSound, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuSwitchesAtStart, TheSwitchesComeUpFromThePreferenceAndTheRecord) {
    const StartCase& c = GetParam();
    // The preference goes in before the load, but the record exists only after it. Both must be
    // set before RunFrame, in which the switches take their state.
    if (c.musicPreference >= 0) SetMusicPreference(c.musicPreference);
    Load("Menu");
    asset().enabledSfx = c.authoredSfx;
    runner.RunFrame();
    EXPECT_EQ(Switch("tgMusic").isOn(), c.musicOn);
    EXPECT_EQ(Switch("tgSfx").isOn(), c.sfxOn);
    EXPECT_EQ(IconShown("on"), c.musicOn);
    EXPECT_EQ(IconShown("off"), !c.musicOn);
    // The start also writes the preference: a key never written ends as 0, and a stored 1 stays 1.
    EXPECT_EQ(MusicPreference(), c.musicOn ? 0 : 1);
    EXPECT_FLOAT_EQ(MenuSource("music").volume, c.musicOn ? VolMus : 0.0f);
    // With preference 0 and an authored false the effects are forced on, giving 0.5; with
    // preference 1 and the same false they stay at 0.
    EXPECT_FLOAT_EQ(MenuSource("sfx").volume, c.sfxOn ? VolMus : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuSwitchesAtStart, ::testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuSound, MusicSwitchedOffStaysOffOnTheNextVisitAndInTheStore) {
    Open();
    Switch("tgMusic").OnClick();
    EXPECT_EQ(MusicPreference(), 1);
    EXPECT_FALSE(asset().enabledSound);
    EXPECT_FLOAT_EQ(MenuSource("music").volume, 0);
    EXPECT_FALSE(IconShown("on"));
    EXPECT_TRUE(IconShown("off"));

    Revisit();
    EXPECT_FALSE(Switch("tgMusic").isOn());
    // The first start forced the effects on and nothing has switched them off since, so the
    // music's being off must not drag them along.
    EXPECT_TRUE(Switch("tgSfx").isOn());
    EXPECT_FLOAT_EQ(MenuSource("music").volume, 0);
    // A second Preferences object reads the same file, which shows that the value reached the disk
    // and not just the shared object in memory.
    eng::Preferences reread(eng::Preferences::Stored().File());
    EXPECT_EQ(reread.GetInt(data::PreferenceKeys::Music), 1);
}

TEST_F(MenuSound, TheEffectsSwitchSetsTheThreeEffectSources) {
    Open();
    EXPECT_FLOAT_EQ(MenuSource("sfx").volume, VolMus);
    // From a VolMus of 0.5 the micro source gets 0.3, while the cloud source has a fixed 0.2 that
    // doesn't follow VolMus.
    EXPECT_FLOAT_EQ(MenuSource("micro").volume, VolMus - 0.2f);
    EXPECT_FLOAT_EQ(MenuSource("cloud").volume, 0.2f);
    Switch("tgSfx").OnClick();
    EXPECT_FALSE(asset().enabledSfx);
    for (const char* source : {"sfx", "micro", "cloud"}) EXPECT_FLOAT_EQ(MenuSource(source).volume, 0) << source;
    // The effects switch must leave the music's volume and its preference alone.
    EXPECT_FLOAT_EQ(MenuSource("music").volume, VolMus);
    EXPECT_EQ(MusicPreference(), 0);
}

TEST_F(MenuSound, TheShopTuneStartsAtOnceAndTheMenuMusicComesBackLaterEveryTime) {
    Open();
    // The second round shows that the switch works more than once. Plays pile up in the record, so
    // each round compares with the counts taken at its start.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const size_t shopBefore = PlaysOf("shopMusic").size();
        const size_t menuBefore = PlaysOf("menuMusic").size();
        menu().SwitchMusic(true);
        runner.RunFrame();
        EXPECT_EQ(PlaysOf("shopMusic").size(), shopBefore + 1);
        menu().SwitchMusic(false);
        // Stops just short of the 2.5 second delay; the 0.2 seconds below then carry it past. In
        // the first round the start scheduled by Open is still pending too, and the rise of
        // exactly one shows that the two don't both play.
        RunSeconds(2.4f);
        EXPECT_EQ(PlaysOf("menuMusic").size(), menuBefore);
        RunSeconds(0.2f);
        EXPECT_EQ(PlaysOf("menuMusic").size(), menuBefore + 1);
    }
}

TEST_F(MenuSound, AStagedSoundIsHeardWithEverySwitchOff) {
    Open();
    Switch("tgMusic").OnClick();
    Switch("tgSfx").OnClick();
    // The level's sound switch is separate from the two menu toggles, so it has to be turned off
    // as well.
    SetSound(false);
    Helper<audio::ActiveMusic>("Jingle").ActiveSound();
    runner.RunFrame();
    const auto plays = PlaysOf("tap");
    ASSERT_EQ(plays.size(), 1u);
    // Full volume shows that no switch and no music volume scaled the sound.
    EXPECT_FLOAT_EQ(plays[0].volume, 1);
}

// Each helper plays on the source of the manager it forwards to.
TEST_F(MenuSound, TheAnimationHelpersPlayThroughTheirManagers) {
    Open();
    const auto tap = engine().assets().Load<eng::AudioClipData>("sounds/tap.json");
    auto clip = [&] { return tap; };
    auto& levelAnim = Helper<audio::SFXMenuAnim>("AnimLevel");
    auto& menuAnim = Helper<audio::SFXMenuAnim>("AnimMenu");
    auto& screens = Helper<audio::SoundAnimActive>("AnimLevel");
    auto& finale = Helper<audio::ActiveSfxFinalScene>("AnimLevel");
    // Both the call and the source are functions, so they run inside the loop, after the previous
    // case has finished.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::function<eng::AudioSource&()> source;
        const char* clip;
    };
    // The "-> auto&" is needed: a lambda's deduced return type drops the reference, and the source
    // must be the real one, not a copy. Uhou and Victory stay last and in this order, because the
    // time between their sounds is measured after the loop.
    const Case cases[] = {
        {"AnimationThroughTheLevel", [&] { levelAnim.ActiveSFX(clip()); }, [&]() -> auto& { return Source(3, 0); }, "tap"},
        {"AnimationThroughTheMenu", [&] { menuAnim.ActiveSFX(clip()); }, [&]() -> auto& { return MenuSource("micro"); }, "tap"},
        {"Cloud", [&] { levelAnim.ActiveSFXClound(clip()); }, [&]() -> auto& { return MenuSource("cloud"); }, "tap"},
        {"ButtonsWin", [&] { menuAnim.ActiveSFXButtonsWin(0.42f); }, [&]() -> auto& { return Source(5, 0); }, "acButtonPress"},
        {"MicroAnim", [&] { Helper<audio::MicroAnimSound>("AnimLevel").Activesfx(clip()); },
         [&]() -> auto& { return Source(3, 0); }, "tap"},
        {"PassScreen", [&] { screens.ActiveSoundPassScreen(); }, [&]() -> auto& { return Source(11, 1); }, "acScreenPass"},
        {"RiseUp", [&] { screens.ActiveSoundScreenRiseUp(); }, [&]() -> auto& { return Source(14, 0); }, "acScreenRiseUp"},
        {"RiseShop", [&] { screens.ActiveSoundScreenRiseShop(); }, [&]() -> auto& { return Source(14, 1); }, "acScreenRiseShop"},
        {"RiseDown", [&] { screens.ActiveSoundScreenRiseDown(); }, [&]() -> auto& { return Source(14, 2); }, "acScreenRiseDown"},
        {"Uhou", [&] { finale.ActiveSFXUhou(); }, [&]() -> auto& { return Source(1, 1); }, "acUhou"},
        {"Victory", [&] { finale.ActiveSfxVictory(); }, [&]() -> auto& { return Source(1, 0); }, "acStageComplete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share a source and a clip, such as "tap" on child 3. Clearing the source
        // first keeps an earlier case from satisfying the checks of a later one.
        c.source().Stop();
        c.source().clip = nullptr;
        c.call();
        runner.RunFrame();
        EXPECT_EQ(ClipOf(c.source()), c.clip);
        // The victory jingle is heard a second after its call, yet its source must already report
        // playing one frame in: a delayed start counts as playing.
        EXPECT_TRUE(c.source().isPlaying());
    }
    // The win button's volume is the argument of the call, and no later case touches that source.
    EXPECT_FLOAT_EQ(Source(5, 0).volume, 0.42f);
    RunSeconds(1.1f);
    const auto jingles = PlaysOf("acStageComplete");
    ASSERT_EQ(jingles.size(), 1u);
    // The victory call comes a frame after the Uhou call, so the gap may exceed one second by
    // about a frame; the tolerance of one and a half frames covers that.
    EXPECT_NEAR(jingles[0].time - PlaysOf("acUhou").back().time, 1.0, Frame * 1.5);
}

} // namespace
} // namespace test
