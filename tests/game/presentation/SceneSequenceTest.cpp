// The scenes around play: the logo, the intro comic and its tutorial, the logo at a level's start,
// the finale's way back to the menu and the light of each sub-level.
#include <gtest/gtest.h>

#include "SceneRun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/render/Light.h"
#include "engine/ui/UiImage.h"
#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/PreferenceKeys.h"
#include "game/presentation/FaseChalTutorial.h"
#include "game/presentation/HQAnim.h"
#include "game/presentation/HQAnimFather.h"
#include "game/presentation/ManagerEndGameScene.h"
#include "game/presentation/TimeTransistorSO.h"
#include "game/presentation/TimeTransition.h"

namespace test {
namespace {

using presentation::HQAnimFather;

constexpr const char* Intro = "FaseIntro";
constexpr const char* Next = "Canvas/Comic/btNext";

std::string Panel(int index) { return "Canvas/Comic/Panel" + std::to_string(index); }
HQAnimFather& Comic() { return *HQAnimFather::instance.Get(); }
bool Paused() { return board::GameManager::instance->pauseGame; }

TEST(LogoScene, TheLogoMovesOnToTheMenuAfterItsDelay) {
    SceneRun logo("Logo");
    // The two runs bracket the delay: nothing is pending after 2.4 s and the menu is after 2.6 s.
    // SceneRun holds loads, so the target stays pending and can be read.
    logo.RunSeconds(2.4f);
    EXPECT_EQ(logo.PendingLoad(), std::nullopt);
    logo.RunSeconds(0.2f);
    EXPECT_EQ(logo.PendingLoad(), "Menu");
}

// Two seconds after play the chosen scene loads in the background, its progress on the bar.
TEST(MenuHandOver, TheChosenSceneLoadsInTheBackgroundWithItsProgressOnTheBar) {
    SceneRun menu("Menu");
    // SceneRun holds loads, but this test needs the scene to change for real, so the hold is
    // lifted before the tap.
    menu.engine().scenes().HoldLoads(false);
    menu.Tap("Canvas/Main/btPlay");
    const eng::UiImage& bar = *menu.Object("Canvas/LoadScreen/Bar/Fill").GetComponent<eng::UiImage>();
    // Together with the frame run by the tap this stays short of the two seconds, so the bar must
    // still be empty.
    menu.RunSeconds(1.9f);
    EXPECT_EQ(bar.fillAmount(), 0);
    float shown = 0;
    for (int frame = 0; frame < 30; ++frame) {
        menu.RunFrames(1);
        // Leaving before the read keeps in shown the last fill seen while Menu was still active.
        // The 30 frames give the load half a second, up to about 2.4 s after the tap.
        if (menu.engine().scenes().activeSceneName() != "Menu") break;
        shown = bar.fillAmount();
    }
    EXPECT_EQ(shown, 1) << "the bar showed the load complete before the scene changed";
    EXPECT_EQ(menu.engine().scenes().activeSceneName(), Intro) << "a first start plays the intro";
}

// Each press turns the panel shown and brings on the next; the eighth ends the comic, which then
// gives way to the tutorial and lets the level play.
TEST(IntroComic, EachPressTurnsOnePanelAndTheEighthEndsTheComic) {
    SceneRun intro(Intro);
    EXPECT_TRUE(Paused()) << "the comic holds the level";
    EXPECT_EQ(intro.StateOf(Panel(0)), "Ativado");
    // Press 1 turns Panel0 and starts Panel1, and so on up to press 6, which starts Panel6. Press
    // 7 turns Panel6 with no panel after it to check, and the comic still stays up until the
    // eighth press.
    for (int press = 1; press <= 7; ++press) {
        intro.Tap(Next);
        EXPECT_EQ(Comic().valorAnim, press);
        EXPECT_EQ(intro.StateOf(Panel(press - 1)), "Final") << "press " << press;
        if (press <= 6) {
            EXPECT_EQ(intro.StateOf(Panel(press)), "Ativado") << "press " << press;
        }
    }
    EXPECT_TRUE(intro.Shown("Canvas/Comic"));
    EXPECT_TRUE(Paused());
    intro.Tap(Next);
    EXPECT_EQ(intro.StateOf("Canvas/Comic/Cover"), "LoadComplit");
    EXPECT_EQ(intro.StateOf("Canvas/LoadScreen"), "LoadComplit");
    // The tap has already run one frame, so this reaches about 0.47 s after the end and the next
    // 0.1 s about 0.57 s, on either side of the 0.5 s.
    intro.RunSeconds(0.45f);
    EXPECT_TRUE(intro.Shown("Canvas/Comic")) << "the comic goes 0.5 s after the end";
    intro.RunSeconds(0.1f);
    EXPECT_FALSE(intro.Shown("Canvas/Comic"));
    EXPECT_TRUE(intro.Shown("Canvas/Tutorial"));
    EXPECT_FALSE(Paused());
}

TEST(IntroComic, PressesAfterTheEndRunTheEndAgain) {
    SceneRun intro(Intro);
    // The presses go straight to the handler with no frame between them, so the counter must
    // advance by calls and not by frames.
    for (int press = 0; press < 8; ++press) Comic().ButtonNextAnim();
    intro.RunSeconds(1.2f);
    // The load screen has to be gone first, otherwise finding it shown after the ninth press would
    // prove nothing.
    EXPECT_FALSE(intro.Shown("Canvas/LoadScreen"));
    Comic().ButtonNextAnim();
    // The counter stops at 7, the value the seventh press gave it: neither the eighth press nor a
    // later one raises it.
    EXPECT_EQ(Comic().valorAnim, 7);
    EXPECT_TRUE(intro.Shown("Canvas/LoadScreen")) << "the end sequence ran again";
}

// A panel that brings on the next by itself counts as a press.
TEST(IntroComic, APanelThatBringsOnTheNextAdvancesTheSameCounter) {
    SceneRun intro(Intro);
    auto& first = *intro.Object(Panel(0)).GetComponent<presentation::HQAnim>();
    // The link to Panel1 is set by hand and the panel's own method called, so btNext plays no part
    // in this first step.
    first.nextAnim = intro.Object(Panel(1)).GetComponent<eng::Animator>();
    first.NextAnimation("Ativado");
    intro.RunFrames(1);
    EXPECT_EQ(Comic().valorAnim, 1);
    EXPECT_EQ(intro.StateOf(Panel(1)), "Ativado");
    // If the panel had not moved the shared counter to 1, this press would turn Panel0 again
    // instead of turning Panel1 and starting Panel2.
    intro.Tap(Next);
    EXPECT_EQ(intro.StateOf(Panel(1)), "Final");
    EXPECT_EQ(intro.StateOf(Panel(2)), "Ativado");
}

TEST(IntroComic, EitherSkipControlEndsTheComicAtOnce) {
    for (const char* skip : {"Canvas/Comic/btSkip", "Canvas/Comic/btClose"}) {
        SceneRun intro(Intro);
        intro.Tap(skip);
        // Longer than the 0.5 s after which an ended comic goes away.
        intro.RunSeconds(0.6f);
        EXPECT_FALSE(intro.Shown("Canvas/Comic")) << skip;
        EXPECT_TRUE(intro.Shown("Canvas/Tutorial")) << skip;
        EXPECT_FALSE(Paused()) << skip;
        // Skipping goes straight to the end and does not count through the panels.
        EXPECT_EQ(Comic().valorAnim, 0) << skip;
    }
}

// The animal starts on row 1: a first move along z only swaps the hint; along x the tutorial ends.
TEST(IntroTutorial, TheFirstMoveAlongZSwapsTheHintAndAlongXEndsTheTutorial) {
    // A null hint marks the cases where the tutorial is gone and its state is not checked. In "UR"
    // the first move hides the arrow and the second ends the tutorial, while "R" alone ends it
    // with the arrow's own flag still set.
    const struct {
        std::string swipes;
        const char* hint; // while the tutorial shows
        bool arrowShown, tutorialShown;
    } cases[] = {
        {"", "Hint1", true, true},
        {"U", "TutorialEmpty", false, true},
        {"R", nullptr, true, false},
        {"UR", nullptr, false, false},
    };
    for (const auto& c : cases) {
        // A new run for each case puts the animal back on its starting row, on which the result of
        // the swipes depends.
        SceneRun intro(Intro);
        intro.Tap("Canvas/Comic/btSkip");
        intro.RunSeconds(0.6f);
        for (char way : c.swipes) intro.Swipe(way);
        if (c.hint) {
            EXPECT_EQ(intro.StateOf("Canvas/Tutorial"), c.hint) << c.swipes;
        }
        // This reads the arrow's own flag rather than Shown, which would be false as soon as the
        // tutorial above it is hidden. That tells "R" from "UR".
        EXPECT_EQ(intro.Object("Canvas/Tutorial/Arrow").activeSelf(), c.arrowShown) << c.swipes;
        EXPECT_EQ(intro.Shown("Canvas/Tutorial"), c.tutorialShown) << c.swipes;
    }
}

// Called from the hook that runs before the scene loads, so the flag is in place when the level
// first looks at it. It counts on the level using the same loaded record.
void RaiseLogoFlag(eng::Engine& engine, bool raised) {
    engine.assets().Load<board::SOLogoHaybolt>("records/SOLogoHaybolt.json")->activeLogo = raised;
}

TEST(LevelStartLogo, WithoutTheMenusFlagTheHudShowsAtOnceAndTheLogoNever) {
    SceneRun level("FasesOficiais - 1A", [](eng::Engine& engine) { RaiseLogoFlag(engine, false); });
    EXPECT_TRUE(level.Shown("Canvas/HUD"));
    EXPECT_FALSE(level.Shown("Canvas/LogoStart"));
    EXPECT_FALSE(level.Object("Player").GetComponent<presentation::FaseChalTutorial>()->enabled());
}

// After the menu the logo stands in for the HUD until the animal first moves, once a visit.
TEST(LevelStartLogo, AfterTheMenuTheLogoShowsUntilTheFirstMove) {
    SceneRun level("FasesOficiais - 1A", [](eng::Engine& engine) { RaiseLogoFlag(engine, true); });
    EXPECT_FALSE(level.Shown("Canvas/HUD"));
    EXPECT_TRUE(level.Shown("Canvas/LogoStart"));
    level.RunSeconds(1);
    EXPECT_TRUE(level.Shown("Canvas/LogoStart")) << "the logo waits for the player";
    level.Swipe('D');
    EXPECT_TRUE(level.Shown("Canvas/HUD"));
    // The first move also lowers the flag, which is what keeps the logo to once a visit.
    EXPECT_FALSE(board::GameManager::instance->soLogoHaybolt->activeLogo);
    level.RunSeconds(0.5f);
    EXPECT_FALSE(level.Shown("Canvas/LogoStart")) << "the logo plays its exit and goes";
}

// The control's number opens the level screen's levels; it is stored before the wait, so leaving
// the game during it keeps the new value.
TEST(Finale, TheReturnControlStoresTheLevelsCounterAndGoesToTheMenuAfterItsWait) {
    SceneRun finale("Final Scene");
    // Starts from a value other than 7, so the 7 read back can only come from the call.
    eng::Preferences::Stored().SetInt(data::PreferenceKeys::Levels, 3);
    finale.Object("EndGame").GetComponent<presentation::ManagerEndGameScene>()->ValorLevelPersistReturn(7);
    // A second Preferences built on the same file reads what was written to disk, not what the
    // stored one holds in memory.
    EXPECT_EQ(eng::Preferences(eng::Preferences::Stored().File()).GetInt(data::PreferenceKeys::Levels), 7)
        << "on disk at once";
    EXPECT_TRUE(finale.Shown("Canvas/LoadScreen"));
    EXPECT_EQ(finale.StateOf("Canvas/LoadScreen"), "LoadReturnMenu");
    // The wait must end between 1.4 s and 1.6 s, and the load screen is already up while it runs.
    finale.RunSeconds(1.4f);
    EXPECT_EQ(finale.PendingLoad(), std::nullopt);
    finale.RunSeconds(0.2f);
    EXPECT_EQ(finale.PendingLoad(), "MenuLoadScene");
}

TEST(Finale, TheCreditsShowTheSkipButtonWhileTheyRollAndThePanelAtTheirEnd) {
    SceneRun finale("Final Scene");
    EXPECT_FALSE(finale.Shown("Canvas/btSkip"));
    // Checked at 2 s and again at 17 s in total: the button and the end panel change places, so
    // they are not shown together at either point.
    finale.RunSeconds(2);
    EXPECT_TRUE(finale.Shown("Canvas/btSkip"));
    EXPECT_FALSE(finale.Shown("Canvas/PanelEnd"));
    finale.RunSeconds(15);
    EXPECT_TRUE(finale.Shown("Canvas/PanelEnd"));
    EXPECT_FALSE(finale.Shown("Canvas/btSkip"));
}

// The plain values must match the preset exactly. The rotation is compared by where it points the
// z axis, within 1e-5, because the same direction can come out of differing angles and the float
// arithmetic rounds.
void ExpectLitBy(eng::GameObject& sun, const presentation::TimeTransistorSO& preset, const std::string& what) {
    const eng::Light& light = *sun.GetComponent<eng::Light>();
    EXPECT_EQ(light.intensity, preset.intecity) << what;
    EXPECT_EQ(light.color, preset.color) << what;
    EXPECT_EQ(light.shadowStrength, preset.strength) << what;
    const eng::Vec3 turned = sun.transform().forward(),
                    wanted = eng::QuatFromEuler(preset.rotation) * eng::Vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, wanted.x, 1e-5f) << what;
    EXPECT_NEAR(turned.y, wanted.y, 1e-5f) << what;
    EXPECT_NEAR(turned.z, wanted.z, 1e-5f) << what;
}

std::shared_ptr<presentation::TimeTransistorSO> Preset(eng::Engine& engine, const std::string& name) {
    return engine.assets().Load<presentation::TimeTransistorSO>("records/light/" + name + ".json");
}

// Morning, afternoon and night by the sub-level; another sub-level number keeps the preset set.
TEST(SubLevelLighting, TheLightFollowsTheSubLevel) {
    const struct {
        const char* scene;
        const char* preset;
    } cases[] = {
        {"FasesOficiais - 1A", "morning"}, {"FasesOficiais - 1B", "afternoon"}, {"FasesOficiais - 1C", "night"}};
    for (const auto& c : cases) {
        SceneRun level(c.scene);
        ExpectLitBy(level.Object("Directional Light"), *Preset(level.engine(), c.preset), c.scene);
    }
}

TEST(SubLevelLighting, ASubLevelOutsideOneToThreeKeepsThePresetSet) {
    // The nearest numbers on either side of the valid range.
    for (int subLevel : {0, 4}) {
        SceneRun level("FasesOficiais - 1A");
        eng::GameObject& sun = level.Object("Directional Light");
        auto& transition = *sun.GetComponent<presentation::TimeTransition>();
        board::GameManager::instance->intSubFases = static_cast<uint8_t>(subLevel);
        // Scene 1A starts on the morning preset, so night light after the next frame shows that
        // the preset set here was applied and not replaced by one chosen from the sub-level.
        transition.myTimeTransistion = Preset(level.engine(), "night");
        transition.realTime = true;
        level.RunFrames(1);
        ExpectLitBy(sun, *Preset(level.engine(), "night"), "sub-level " + std::to_string(subLevel));
    }
}

} // namespace
} // namespace test
