// The win screen's doubled coins, the social-link rewards and the level's settings switches.
#include "game/board/LevelLoopTest.h"

#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/device/WebAddress.h"
#include "engine/render/Light.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using board::GameManager;

// Starts each test on a win screen with known numbers. Two amounts have to be kept apart: the
// saved balance, which is paid in one go, and the texts on the win screen, which climb to it step
// by step.
class RewardsTest : public LevelLoopTest {
protected:
    // Won a sub-level holding `coins` coins with `balance` coins saved.
    void Win(int coins, int balance) {
        // The numbers are written after Play and before WinGame, so the win is settled with them
        // and no coin has to be collected. Both counts get the same value, as if no coin had been
        // missed.
        Play(4, 2);
        Saved().actualCoins = balance;
        manager->allCoinsInLevel = coins;
        manager->actualCoinsInLevel = coins;
        manager->WinGame();
    }
    std::string Balance() const { return TextOf(hud->textTimeAfterWinActualCoins); }
    std::string LevelCoins() const { return TextOf(hud->textTimeAfterWinCoinsInLevel); }
};

// The level's coins are paid once more: the balance ends raised by the level's coins, and the win
// screen counts up to it, one coin every 0.04 s.
TEST_F(RewardsTest, DoubledCoinsPayTheLevelsCoinsOnceAndCountUpToTheNewBalance) {
    // With 40 saved and 3 in the level, the balance has to end at 43 and the level's text at 3 + 3
    // = 6, after three steps of 0.04 s.
    Win(3, 40);
    manager->WinDoubleCoins();
    EXPECT_EQ(Saved().actualCoins, 43) << "paid at once, so leaving the screen early loses nothing";
    RunSeconds(0.04f);
    EXPECT_EQ(Balance(), "41");
    EXPECT_EQ(LevelCoins(), "4");
    EXPECT_TRUE(hud->anWinBackGround->enabled());
    // Comes in the middle of the count, after one of three steps. A second count beside the first
    // would run past 43, and a restarted one would not be done 0.08 s later.
    manager->DoubleCoinsAnim(); // the win screen's animation starts it too
    RunSeconds(0.08f);
    EXPECT_EQ(Balance(), "43");
    EXPECT_EQ(LevelCoins(), "6");
    EXPECT_FALSE(hud->anWinBackGround->enabled());
    // The count is over by now, so this checks that a finished doubling cannot be started again.
    // Half a second would be enough for a dozen further steps.
    manager->WinDoubleCoins();
    RunSeconds(0.5f);
    EXPECT_EQ(Saved().actualCoins, 43);
    EXPECT_EQ(Balance(), "43");
}

TEST_F(RewardsTest, ALevelWithoutCoinsDoublesNothing) {
    Win(0, 40);
    // With nothing to add no count begins, so the background animation, which the end of a count
    // switches off, stays enabled.
    manager->DoubleCoinsAnim();
    RunSeconds(0.5f);
    EXPECT_EQ(Saved().actualCoins, 40);
    EXPECT_EQ(Balance(), "40");
    EXPECT_TRUE(hud->anWinBackGround->enabled());
}

TEST_F(RewardsTest, EachSocialLinkRewardsOnceAndADevelopersF7LetsThemRewardAgain) {
    Play(4, 2);
    Saved().actualCoins = 10;
    // A link pays 100 and sets the flag at its number minus one: link 1 takes 10 to 110 and sets
    // entry 0, link 4 takes 110 to 210 and sets entry 3.
    manager->CoinsInSocialMedia(1);
    EXPECT_TRUE(hud->popUpThanks->activeSelf());
    // Hidden by hand, since a pop-up left open would look the same as one opened by the second
    // call.
    hud->popUpThanks->SetActive(false);
    manager->CoinsInSocialMedia(1);
    EXPECT_FALSE(hud->popUpThanks->activeSelf());
    EXPECT_EQ(Saved().actualCoins, 110);
    manager->CoinsInSocialMedia(4);
    EXPECT_EQ(Saved().actualCoins, 210);
    EXPECT_EQ(Saved().socialMidias, (std::vector<bool>{true, false, false, true}));

    // The numbers next to both ends of 1 to 4, and a negative one. The balance is changed to 7
    // behind the HUD's back, so the text can show 7 only if the call refreshed it.
    for (int outside : {0, 5, -1}) {
        Saved().actualCoins = 7;
        manager->CoinsInSocialMedia(outside);
        EXPECT_EQ(Saved().actualCoins, 7) << outside;
        EXPECT_EQ(TextOf(hud->txCoin), "7") << outside << ": the coin texts are refreshed all the same";
    }

    runner.QueueKey(eng::Key::F7);
    RunFrames(1);
    EXPECT_EQ(Saved().socialMidias, (std::vector<bool>{true, false, false, true})) << "a player's F7 does nothing";
    manager->developerKeys = true;
    runner.QueueKey(eng::Key::F7);
    RunFrames(1);
    EXPECT_EQ(Saved().socialMidias, (std::vector<bool>{false, false, false, false}));
    // The balance is still 7 from the loop above, so a link that pays again gives 107.
    manager->CoinsInSocialMedia(1);
    EXPECT_EQ(Saved().actualCoins, 107);
}

using SettingsTest = LevelLoopTest;

TEST_F(SettingsTest, VibrationAndShadowSwitchesTakeEffectAndAreRemembered) {
    auto& light = Object("Directional Light").AddComponent<eng::Light>();
    Play(4, 2);
    // setValorVibration keeps the chosen strength and valorVibration the one in effect, so
    // switching off can write 0 without losing the 30.
    manager->setValorVibration = 30;
    manager->ConfigVibration(true);
    EXPECT_EQ(manager->valorVibration, 30);
    EXPECT_TRUE(Saved().vibrationActive);
    manager->ConfigVibration(false);
    EXPECT_EQ(manager->valorVibration, 0);
    EXPECT_FALSE(Saved().vibrationActive);

    // One switch governs two things: on gives soft shadows and 60 frames per second, off gives no
    // shadows and 40.
    manager->ConfigBaterry(true);
    EXPECT_TRUE(Saved().shadowActive);
    EXPECT_EQ(light.shadows, eng::LightShadows::Soft);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    manager->ConfigBaterry(false);
    EXPECT_FALSE(Saved().shadowActive);
    EXPECT_EQ(light.shadows, eng::LightShadows::None);
    EXPECT_EQ(eng::Time::targetFrameRate(), 40);
}

TEST_F(SettingsTest, ChangingTheDifficultyStartsTheGameAgainFromItsFirstLevel) {
    // Both directions are tried, each from a fresh scene with a level, a coin flag and a diamond
    // flag set beforehand, so the resets have something to clear.
    for (bool hard : {true, false}) {
        engine().UnloadScene();
        Play(1, 2);
        Saved().actualLevel = 9;
        progress->countCoinslv1[3] = true;
        progress->dimond[1] = true;
        manager->ActiveHard(hard);
        EXPECT_EQ(Saved().dificuty, hard ? 1 : 0);
        EXPECT_EQ(Saved().actualLevel, 1);
        EXPECT_FALSE(progress->countCoinslv1[3]);
        EXPECT_FALSE(progress->dimond[1]);
        EXPECT_TRUE(hud->goLoadScream->activeSelf());
        // The loading screen shows at once but the scene stays for a while: the change has to fall
        // between 0.76 s and 0.82 s after the call.
        RunSeconds(0.76f);
        EXPECT_EQ(Scene(), "Level under test");
        ASSERT_TRUE(RunUntilSceneChange(0.06f));
        EXPECT_EQ(Scene(), "FasesOficiais - 1A");
    }
}

TEST_F(SettingsTest, TheRatingLinkOpensOnlyWebAddresses) {
    // An address opens if it is http or https and holds no space. Other schemes, a blank inside
    // and the empty text are refused.
    struct Case {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://example.org/mudslide", true},
        {"http://example.org/rate?id=7", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"", false},
    };
    Play(4, 2);
    for (const Case& c : cases) {
        // The list of opened addresses is static, so without this an earlier case would be counted
        // in the next one.
        eng::WebAddress::ClearOpened();
        manager->RateUs(c.address);
        EXPECT_EQ(eng::WebAddress::Opened().size(), c.opened ? 1u : 0u) << c.address;
    }
    eng::WebAddress::ClearOpened();
}

} // namespace
} // namespace test
