// The level manager: start-up, scene names, the win, the diamond, scene changes and the boss escape.
#include "game/board/BoardTest.h"

#include <functional>

#include "game/audio/SoundManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/render/Light.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/TimeCompeticao.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using board::GameManager;
using Mode = GameManager::ModeGame;

// Puts the shared prefix before a level number and sub-level letter such as "4B", so the tests
// follow the constant if it changes.
std::string Level(const std::string& rest) { return std::string(GameManager::LevelScenePrefix) + rest; }

// Build() makes the level's objects and Start() brings them to life. The raw pointers belong to
// the scene: once it is unloaded or replaced they dangle until the next Build() sets them again.
class ManagerTest : public BoardTest {
protected:
    // A level scene's managers, its light and its win particles; the animal when asked.
    GameManager& Build(int level, int subLevel, Mode mode = Mode::arcade, bool withAnimal = true) {
        // The objects made here only wait for Enter(), so a test can still add more of them or set
        // the manager's fields before the creation and start steps run.
        record = &AddRecord();
        hud = &AddHud();
        if (withAnimal) animal = &AddAnimal({0, 0, 0});
        light = &Object("Directional Light").AddComponent<eng::Light>();
        // The manager is expected to pick this object up as winGameParticles at its start, hide
        // it, and show it again on a win.
        particles = &Object("PS_Win");
        manager = &AddManager(level, subLevel, mode);
        return *manager;
    }
    // The single frame runs the start steps. A test that must change the record between creation
    // and start calls Enter() and RunFrames() itself instead.
    void Start() {
        Enter();
        RunFrames(1);
    }
    // The live record in memory. A change made through it reaches the file only when the record is
    // saved, which is why some tests compare it with OnDisk().
    data::Valores& Saved() { return record->valores; }
    // The record as the game-data file on disk holds it.
    eng::Json OnDisk() const { return eng::Json::parse(TempDir::ReadFile(dataDir / "dados.json")); }
    // The state name ends in the sub-level's number: "BGToggleSubFasesIdle2" while sub-level 2 is
    // played, "BGToggleSubFaseEnd2" once it is won.
    std::string MarkState() { return hud->markToggleAnim->CurrentState(); }
    bool Loading() const { return hud->goLoadScream->activeSelf(); }

    data::JsonLoad* record = nullptr;
    ui::UIManager* hud = nullptr;
    board::PlayerControl* animal = nullptr;
    eng::Light* light = nullptr;
    eng::GameObject* particles = nullptr;
    GameManager* manager = nullptr;
};

// Sub-levels 1 to 3 become the letters A to C, and after C comes the next level's A: 12/3 gives
// "12C", then "13A". A reload name is the level's A whatever the sub-level.
TEST_F(ManagerTest, SceneNamesFollowTheLevelAndSubLevel) {
    struct Case {
        int level, subLevel;
        const char *actual, *next, *reload;
    } cases[] = {
        {12, 3, "12C", "13A", "12A"}, {12, 1, "12A", "12B", "12A"}, {7, 2, "7B", "7C", "7A"}, {9, 4, "", "", "9A"},
    };
    GameManager& m = Build(1, 1);
    Start();
    for (const Case& c : cases) {
        // Emptied before each case, since sub-level 4 must leave both names untouched. Otherwise
        // those of the case before would still be there.
        m.actualScene = m.nextScene = "";
        m.actualLevel = c.level;
        m.intSubFases = static_cast<uint8_t>(c.subLevel);
        m.LoadStringsPlay();
        // An empty expectation stays empty. Passing it through Level() would compare with the bare
        // prefix.
        const auto name = [](const char* rest) { return *rest ? Level(rest) : std::string(); };
        EXPECT_EQ(m.actualScene, name(c.actual)) << c.level << "/" << c.subLevel;
        EXPECT_EQ(m.nextScene, name(c.next)) << c.level << "/" << c.subLevel;
        EXPECT_EQ(m.reloadFase, name(c.reload)) << c.level << "/" << c.subLevel;
    }
}

// A challenge names itself as its card on the level screen does, not with the story's word.
TEST_F(ManagerTest, TheLevelLabelSpeaksTheSavedLanguage) {
    struct Case {
        bool challenge;
        int language;
        const char* label;
    } cases[] = {{false, 0, "关卡 7"},          {false, 1, "Nível 7"},   {false, 2, "Nivel 7"},
                 {false, 3, "Niveau 7"},        {false, 4, "Level 7"},   {false, 5, "Livello 7"},
                 {false, 6, "as the scene set it"}, {false, -1, "as the scene set it"},
                 {true, 0, "Challenge 7"},      {true, 1, "Desafio 7"},  {true, 2, "Desafío 7"},
                 {true, 3, "Défi 7"},           {true, 4, "Herausforderung 7"}, {true, 5, "Sfida 7"},
                 {true, 6, "as the scene set it"}};
    GameManager& m = Build(7, 1);
    Start();
    for (const Case& c : cases) {
        // Put back before each case, so a language outside 0 to 5 can be seen to leave the label
        // alone instead of keeping the previous case's translation.
        hud->txLevel->text = "as the scene set it";
        Saved().language = c.language;
        m.challenge = c.challenge;
        m.TranslateLevel();
        EXPECT_EQ(TextOf(hud->txLevel), c.label) << "language " << c.language << (c.challenge ? ", a challenge" : "");
    }
}

// Sub-level 1 costs nothing, 2 takes valorReviveB and 3 takes valorReviveC. Any other sub-level
// keeps the price it had.
TEST_F(ManagerTest, TheRevivePriceIsThatOfTheSubLevel) {
    struct Case {
        int subLevel, price;
    } cases[] = {{1, 0}, {2, 20}, {3, 30}, {5, 99}};
    GameManager& m = Build(1, 1);
    Start();
    m.valorReviveB = 20;
    m.valorReviveC = 30;
    for (const Case& c : cases) {
        // Differs from the prices 0, 20 and 30, so the untouched price of sub-level 5 cannot be
        // mistaken for one that was set.
        m.valorRevive = 99;
        m.intSubFases = static_cast<uint8_t>(c.subLevel);
        m.CoinAwakeModifyInLevels();
        EXPECT_EQ(m.valorRevive, c.price) << "sub-level " << c.subLevel;
    }
}

TEST_F(ManagerTest, TheStartFindsItsObjectsAndShowsTheLevel) {
    GameManager& m = Build(4, 2);
    // Set before Start(), because the start step itself must copy it into valorRevive for
    // sub-level 2.
    m.valorReviveB = 15;
    Start();
    EXPECT_EQ(m.myPlayer.Get(), animal);
    EXPECT_EQ(m.lightInGame.Get(), light);
    EXPECT_EQ(m.valorRevive, 15);
    EXPECT_EQ(m.winGameParticles.Get(), particles);
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_EQ(MarkState(), "BGToggleSubFasesIdle2");
    // The label is in the language numbered 0, the one a new record starts with.
    EXPECT_EQ(TextOf(hud->txLevel), "关卡 4");
    EXPECT_EQ(TextOf(hud->txCoin), "0");
    EXPECT_FALSE(m.dead);
}

// The pulse follows vibration alone: setValorVibration when on, 0 when off. Shadows decide both
// the light's shadow type and the frame rate, 60 with them and 40 without. The third row separates
// the two settings.
TEST_F(ManagerTest, TheStartAppliesVibrationShadowsAndDifficulty) {
    struct Case {
        bool vibration, shadows;
        int difficulty;
        int pulse;
        eng::LightShadows cast;
        int frameRate;
        bool hardObjectShown;
    } cases[] = {
        {true, true, 1, 25, eng::LightShadows::Soft, 60, true},
        {false, false, 0, 0, eng::LightShadows::None, 40, false},
        {true, false, 2, 25, eng::LightShadows::None, 40, true},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        GameManager& m = Build(1, 1);
        m.setValorVibration = 25;
        eng::GameObject& hard = Object("Spikes");
        // Listed by hand because objectsActive belongs to the level: its objects are hidden at
        // difficulty 0 and shown at 1 and 2.
        m.objectsActive = {&hard};
        // Enter() and the first frame are kept apart here so that the case's settings are in the
        // record when the start steps read them.
        Enter();
        Saved().vibrationActive = c.vibration;
        Saved().shadowActive = c.shadows;
        Saved().dificuty = c.difficulty;
        RunFrames(1);
        EXPECT_EQ(m.valorVibration, c.pulse);
        EXPECT_EQ(light->shadows, c.cast);
        EXPECT_EQ(eng::Time::targetFrameRate(), c.frameRate);
        EXPECT_EQ(hard.activeSelf(), c.hardObjectShown) << "difficulty " << c.difficulty;
    }
}

TEST_F(ManagerTest, WinningTheThirdSubLevelRaisesAndSavesTheLevel) {
    for (int subLevel : {1, 2, 3}) {
        engine().UnloadScene();
        GameManager& m = Build(12, subLevel);
        Start();
        // The level is set and written out before the win, so the file holds 12 in advance.
        // Finding 13 there right after WinGame() shows that the call saved it, and finding 12
        // shows that sub-levels 1 and 2 did not raise it.
        Saved().actualLevel = 12;
        record->SaveDados();
        m.WinGame();
        EXPECT_EQ(Saved().actualLevel, subLevel == 3 ? 13 : 12) << "sub-level " << subLevel;
        EXPECT_EQ(OnDisk()["actualLevel"], subLevel == 3 ? 13 : 12) << "sub-level " << subLevel;
    }
}

// The diamond is added a moment after the win while the level rises at once. A save made only at
// the win would therefore put level 13 on disk without the diamond.
TEST_F(ManagerTest, TheSaveAtTheThirdSubLevelsWinHoldsItsDiamond) {
    GameManager& m = Build(12, 3);
    Start();
    const int won = Saved().diamond + 1;
    m.WinGame();
    // Long enough for the delayed diamond, which arrives about 0.2 s after it is asked for.
    RunSeconds(0.3f);
    EXPECT_EQ(Saved().diamond, won);
    EXPECT_EQ(OnDisk()["diamond"], won);
    EXPECT_EQ(OnDisk()["actualLevel"], 13);
}

TEST_F(ManagerTest, AnArcadeWinFreezesTheLevelAndShowsTheWinScreen) {
    GameManager& m = Build(3, 2);
    m.disableCoinsAfterCollection = true;
    Start();
    Saved().actualCoins = 41;
    m.allCoinsInLevel = 6;
    m.actualCoinsInLevel = 2;
    // The win moves the animal over the last square but keeps its own height: from (1, 0.5, 1) to
    // (4, 0.5, 7), not down to y = 0.
    m.lastSquadPosition = {4, 0, 7};
    animal->transform().SetPosition({1, 0.5f, 1});

    m.WinGame();
    EXPECT_TRUE(m.endGame);
    EXPECT_TRUE(eng::SamePosition(animal->transform().position(), {4, 0.5f, 7}));
    EXPECT_EQ(animal->myAnim->CurrentState(), "WinAimation");
    EXPECT_TRUE(particles->activeSelf());
    EXPECT_FALSE(hud->desabledTime);
    EXPECT_TRUE(hud->winHudArcade->activeSelf());
    EXPECT_TRUE(hud->tapWin->activeSelf());
    EXPECT_EQ(MarkState(), "BGToggleSubFaseEnd2");
    // The win screen shows the coin balance, 41, next to the coins the level holds, 6. The 2
    // collected in the level is set to a different number so that a mix-up would show.
    EXPECT_EQ(TextOf(hud->textTimeAfterWinActualCoins), "41");
    EXPECT_EQ(TextOf(hud->textTimeAfterWinCoinsInLevel), "6");
    RunSeconds(2.1f);
    EXPECT_FALSE(hud->tapWin->activeSelf());
}

// Set up as sub-level 3 of level 12, which in arcade mode would give a diamond and raise the
// level. The unchanged 0 and 12 therefore come from the mode.
TEST_F(ManagerTest, AHistoryWinFreezesAndCelebratesButGivesNothing) {
    GameManager& m = Build(12, 3, Mode::history);
    Start();
    Saved().actualLevel = 12;
    m.WinGame();
    // Well past the time a delayed diamond needs, so finding none does not mean it was read too
    // early.
    RunSeconds(2);
    EXPECT_TRUE(m.endGame);
    EXPECT_TRUE(particles->activeSelf());
    EXPECT_EQ(animal->myAnim->CurrentState(), "WinAimation");
    EXPECT_FALSE(hud->winHudArcade->activeSelf());
    EXPECT_EQ(Saved().diamond, 0);
    EXPECT_EQ(Saved().actualLevel, 12);
}

// Two wins follow each other in one pass: sub-level 2 gives 1 and then 0, while sub-level 3 gives
// 1 both times.
TEST_F(ManagerTest, ASubLevelGivesItsDiamondOncePerPassAndTheThirdAlways) {
    struct Case {
        int subLevel;
        int diamondsPerWin[2];
    } cases[] = {{2, {1, 0}}, {3, {1, 1}}};
    for (const Case& c : cases) {
        // Cleared once for each sub-level and not between its two wins. The progress object
        // belongs to the fixture and outlives the scene, which is how the second win knows of the
        // first.
        progress->ResetAllValors();
        for (int given : c.diamondsPerWin) {
            engine().UnloadScene();
            GameManager& m = Build(5, c.subLevel);
            Start();
            // Measured as a difference, so diamonds carried over from an earlier win do not
            // disturb the result.
            const int before = Saved().diamond;
            m.WinGame();
            RunSeconds(2);
            EXPECT_EQ(Saved().diamond - before, given) << "sub-level " << c.subLevel;
        }
    }
}

// Counted from the call: no diamond at 0.16 s, one at 0.22 s, the HUD animation running by 1.62 s
// with the old balance still on it, and the new balance by 1.84 s. The record is therefore ahead
// of the display for over a second.
TEST_F(ManagerTest, TheDiamondCountsUpThenShowsItself) {
    GameManager& m = Build(5, 1);
    Start();
    m.ActiveAnimDimondPlus();
    RunSeconds(0.16f);
    EXPECT_EQ(Saved().diamond, 0);
    RunSeconds(0.06f);
    EXPECT_EQ(Saved().diamond, 1);
    EXPECT_NE(hud->anDimondYouHave->CurrentState(), "Active");
    RunSeconds(1.4f);
    EXPECT_EQ(hud->anDimondYouHave->CurrentState(), "Active");
    EXPECT_EQ(TextOf(hud->txYouHaveDimond), "0") << "the balance the HUD showed at start";
    RunSeconds(0.22f);
    EXPECT_EQ(TextOf(hud->txYouHaveDimond), "1");
}

// Each scene change: whether the loading screen shows at once, the delay, and the scene it loads.
TEST_F(ManagerTest, SceneChangesWaitTheirDelayAndLoadTheirScene) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> change;
        bool loadingScreen;
        float delay;
        std::string scene;
    } cases[] = {
        {"ReloadScene", [](GameManager& m) { m.ReloadScene(); }, false, 0, Level("4B")},
        {"ReloadScene(time)", [](GameManager& m) { m.ReloadScene(0.5f); }, false, 0.5f, Level("4B")},
        {"DeathPlayerReloadScenenow", [](GameManager& m) { m.DeathPlayerReloadScenenow(); }, true, 0.4f, Level("4B")},
        {"NextScene", [](GameManager& m) { m.NextScene(); }, true, 0.4f, Level("4C")},
        {"NextSceneEnum", [](GameManager& m) { m.NextSceneEnum(0.3f); }, false, 0.3f, Level("4C")},
        {"ReturnFirstLevel", [](GameManager& m) { m.ReturnFirstLevel(Level("4A")); }, true, 0.8f, Level("4A")},
        {"NextFinalScene", [](GameManager& m) { m.NextFinalScene(); }, true, 1.0f, "Final Scene"},
        {"ReloadChoseSkin", [](GameManager& m) { m.ReloadChoseSkin(); }, true, 0.8f, Level("4B")},
        {"MenuScene", [](GameManager& m) { m.MenuScene(); }, false, 0, "Menu"},
        {"LoadScene", [](GameManager& m) { m.LoadScene("Menu"); }, false, 0, "Menu"},
        {"GoSceneConfig",
         [](GameManager&) { ui::UIManager::instance->configLevelInputField->SetText("7C"); }, true, 1.0f, Level("7C")},
    };
    // The possible targets are declared, with a neutral scene to start from whose name is none of
    // them.
    DeclareScenes({"Neutral", Level("4A"), Level("4B"), Level("4C"), Level("7C"), "Menu", "Final Scene"});
    for (const Case& c : cases) {
        // Each case starts in a newly loaded "Neutral", so the scene reached by the case before
        // cannot pass for this one's. An empty result means the load raised no error.
        ASSERT_EQ(engine().scenes().LoadNow("Neutral"), std::nullopt);
        GameManager& m = Build(4, 2);
        // The field is a child of the HUD and joins the scene with it, so it has to exist before
        // Start().
        hud->configLevelInputField = &Object("configLevel", &hud->gameObject()).AddComponent<eng::InputField>();
        Start();
        c.change(m);
        // That row's `change` only types the text; the scene change itself is started here.
        if (std::string(c.what) == "GoSceneConfig") m.GoSceneConfig();
        // Read before another frame runs, so it tells whether the call itself put the loading
        // screen up.
        EXPECT_EQ(Loading(), c.loadingScreen) << c.what;
        if (c.loadingScreen) {
            EXPECT_EQ(hud->loadHudAnim->CurrentState(), "LoadAuto") << c.what;
        }
        if (c.delay > 0) {
            // Stops 0.04 s short of the delay; the 0.06 s below then ends 0.02 s past it. A 0.4 s
            // change is thus still waiting at 0.36 s and done by 0.42 s.
            RunSeconds(c.delay - 0.04f);
            EXPECT_EQ(engine().scenes().activeSceneName(), "Neutral") << c.what << " loaded early";
        }
        RunSeconds(0.06f);
        EXPECT_EQ(engine().scenes().activeSceneName(), c.scene) << c.what;
    }
}


// Both cases set lastLevel, which stops the next scene from loading. lastLevelGame then decides
// which of the two popups opens, and the other must stay closed.
TEST_F(ManagerTest, TheLastSceneOffersItsPopupInsteadOfANextScene) {
    struct Case {
        bool lastLevelGame;
        bool endGamePopup, finalPopup;
    } cases[] = {{false, true, false}, {true, false, true}};
    DeclareScenes({"Neutral", Level("4C")});
    for (const Case& c : cases) {
        ASSERT_EQ(engine().scenes().LoadNow("Neutral"), std::nullopt);
        GameManager& m = Build(4, 2);
        m.lastLevel = true;
        m.lastLevelGame = c.lastLevelGame;
        Start();
        m.NextScene();
        EXPECT_FALSE(Loading());
        // Longer than the 0.4 s that NextScene() normally waits, so a load still under way would
        // have happened by now.
        RunSeconds(0.5f);
        EXPECT_EQ(engine().scenes().activeSceneName(), "Neutral");
        EXPECT_EQ(hud->popUpEndGame->activeSelf(), c.endGamePopup);
        EXPECT_EQ(hud->popUpEngGameFinal->activeSelf(), c.finalPopup);
    }
}

// Sub-level 3 with lastLevelGame set takes another path than an ordinary arcade win: the loading
// screen is up straight away, the win screen stays hidden and the ending loads within 0.86 s.
TEST_F(ManagerTest, WinningTheLastLevelOfTheGameGoesToTheEnding) {
    DeclareScenes({"Final Scene"});
    GameManager& m = Build(30, 3);
    m.lastLevelGame = true;
    Start();
    m.WinGame();
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(hud->winHudArcade->activeSelf());
    RunSeconds(0.86f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Final Scene");
}

// The first half shows the loading screen appearing after its 0.2 s when nothing blocks it. The
// second half repeats the same call with the flag set, so the missing screen is the flag's doing.
TEST_F(ManagerTest, AReloadAfterDeathBlocksTheDelayedReloadAndLoadingScreen) {
    DeclareScenes({Level("2A")});
    GameManager& m = Build(2, 1);
    Start();
    m.ActiveAnimLoadAuto(0.2f);
    RunSeconds(0.16f);
    EXPECT_FALSE(Loading());
    RunSeconds(0.06f);
    EXPECT_TRUE(Loading());

    hud->goLoadScream->SetActive(false);
    m.ActiveAnimLoadAuto(0.2f);
    // Raised after the second call has started its wait, so the flag must be looked at when the
    // delay runs out and not just when the call is made.
    m.deathReloadSceneClick = true;
    m.ReloadScene(0.1f);
    RunSeconds(0.3f);
    EXPECT_FALSE(Loading());
    // This test has loaded no scene by name, so the active name is still empty. Had the reload
    // gone through, it would be that of "2A".
    EXPECT_EQ(engine().scenes().activeSceneName(), "");
}

TEST_F(ManagerTest, TheTypedLevelLoadsOnlyAsASceneOfTheContent) {
    DeclareScenes({Level("7C")});
    GameManager& m = Build(1, 1);
    auto& field = Object("configLevel", &hud->gameObject()).AddComponent<eng::InputField>();
    hud->configLevelInputField = &field;
    Start();
    // Empty text, a level that was not declared, and two texts shaped like paths: none of them is
    // the name of a declared scene, so each must leave both the loading screen and the scene
    // alone.
    for (const char* typed : {"", "99Z", "../../scenes/7C", "7C/../7C"}) {
        field.SetText(typed);
        m.GoSceneConfig();
        // A valid name loads after 1 s, so this wait would catch a load that was only delayed.
        RunSeconds(1.1f);
        EXPECT_FALSE(Loading()) << "'" << typed << "'";
        EXPECT_EQ(engine().scenes().activeSceneName(), "") << "'" << typed << "'";
    }
    // The refused name has to appear in the warning, so whoever typed it can see what was not
    // found.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "99Z"));
}

TEST_F(ManagerTest, ClosingTheLastLevelQuitsTwoSecondsLater) {
    GameManager& m = Build(1, 1);
    Start();
    m.CloseLastLevel();
    RunSeconds(1.9f);
    EXPECT_FALSE(eng::Application::QuitRequested());
    RunSeconds(0.2f);
    EXPECT_TRUE(eng::Application::QuitRequested());
    // The request is held outside the fixture and would outlast this test, so it is cleared for
    // the tests that run after it.
    eng::Application::ClearQuit();
}

// With 1 of 2 squares painted the fence must stay shut however long it waits. The call that
// reports the second square is what lets it open, within the next half second.
TEST_F(ManagerTest, TheBossFenceOpensWithinHalfASecondOfTheLastSquare) {
    GameManager& m = Build(1, 1, Mode::history);
    eng::GameObject& fence = Object("Fence");
    eng::Animator& fenceAnim = AddAnimator(fence, {"Active"});
    Start();
    // The counts are set by hand after Start(), since the scene has no mud squares of its own.
    m.allMudInGame = 2;
    m.squareOfMudActual = 1;
    m.ActiveFenderScapeBoss(&fenceAnim);
    RunSeconds(1.2f);
    EXPECT_NE(fenceAnim.CurrentState(), "Active");
    m.SquareMudInLevel();
    RunSeconds(0.5f);
    EXPECT_EQ(fenceAnim.CurrentState(), "Active");
    EXPECT_FALSE(m.boolAllPaintSquad);

    // Moves the animator off "Active", so the last check passes only if ActiveFinalFender() plays
    // it again at once, with no frame in between.
    fenceAnim.Play("Empty");
    m.ActiveFinalFender();
    EXPECT_EQ(fenceAnim.CurrentState(), "Active") << "an opened fence waits again";
}

TEST_F(ManagerTest, CoinControlsAndTheTimeCompetition) {
    auto& competition = Object("Clock").AddComponent<ui::TimeCompeticao>();
    GameManager& m = Build(1, 1);
    Start();
    Saved().actualCoins = 10;
    // Two coins are registered for the level, and doubling then takes the balance from 10 to 12,
    // not to 20.
    m.AllCoinsInStage();
    m.AllCoinsInStage();
    m.DoubleCoins();
    EXPECT_EQ(Saved().actualCoins, 12);
    // Worth three but counted as one pickup: the balance goes from 12 to 15, while
    // actualCoinsInLevel ends at 1.
    m.CoinsAdd(3);
    EXPECT_EQ(TextOf(hud->txCoin), "15");
    EXPECT_EQ(m.actualCoinsInLevel, 1);

    // Switched on after the start, so the clock is known to be running when the pause stops it.
    competition.activeTime = true;
    m.PauseTimeCompetition();
    EXPECT_FALSE(competition.activeTime);
}

TEST_F(ManagerTest, TheButtonSoundControlsSetTheLevelAudiosVolumeAndPitch) {
    eng::GameObject& music = Object("Music");
    // The tag and the component are in place before Start(), so the manager can already find the
    // level's audio when its start step runs.
    music.SetTag(audio::SoundManager::Tag);
    auto& sound = music.AddComponent<audio::SoundManager>();
    GameManager& m = Build(1, 1);
    Start();
    m.VolOtherAudioClipPressButton(0.3f);
    m.PitchOtherAudioClipPressButton(1.5f);
    EXPECT_FLOAT_EQ(sound.volOtherAudioClipPressButton, 0.3f);
    EXPECT_FLOAT_EQ(sound.pitchOtherAudioClipPressButton, 1.5f);
}

} // namespace
} // namespace test
