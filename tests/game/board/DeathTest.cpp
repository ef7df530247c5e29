// The animal's death and what follows it: the restart of sub-level 1 with its skip offer, the death
// screen of the later sub-levels, and the revive.
#include "game/board/LevelLoopTest.h"

#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using board::PlayerControl;

class DeathTest : public LevelLoopTest {
protected:
    // An empty handle counts as not shown, so a false result does not prove that the object
    // exists. Only the object's own flag is read, not its parents'.
    bool Shown(const eng::Handle<eng::GameObject>& object) const { return object && object->activeSelf(); }
    // The skip offer, unlocked in sub-level 1 by an earlier death of the run.
    void UnlockSkipOffer() {
        // Both fields are needed: the table of offer conditions below shows that a missing unlock,
        // or one made in another sub-level, gives no offer.
        progress->boolNextLevel = true;
        progress->lockedLevel = 1;
    }
};

// Checked right after the death with no extra frames run, so the flags, the zero velocity and the
// disabled box are the state the death itself leaves behind.
TEST_F(DeathTest, ADeathStopsTheAnimalAndFreezesTheLevel) {
    Play(4, 2);
    Die();
    EXPECT_TRUE(manager->endGame);
    EXPECT_TRUE(manager->dead);
    EXPECT_EQ(animal->myRb->velocity, eng::Vec3(0, 0, 0));
    EXPECT_FALSE(animal->blRight);
    EXPECT_FALSE(animal->activeCollision);
    EXPECT_EQ(animal->myAnim->CurrentState(), "Stunned");
    EXPECT_FALSE(animal->myBx->enabled());
    // The sensors carry boxes of their own below the animal, so switching off every collider in
    // its hierarchy would fail here.
    const eng::Transform* sensor = animal->transform().Find("Sensors/Sensor1");
    EXPECT_TRUE(sensor->gameObject().GetComponent<eng::BoxCollider>()->enabled()) << "only the animal's own box goes";
}

// The times add up from the death: the notice is up by 0.52 s, the loading screen by 1.12 s, the
// level is still there at 1.44 s and must be gone by about 1.54 s.
TEST_F(DeathTest, TheFirstDeathInSubLevelOneRestartsItAfterAboutOneAndAHalfSecondsAndUnlocksTheSkip) {
    Play(4, 1);
    // More than the 4 diamonds the offer asks for, so its absence here can only come from the
    // missing unlock.
    Saved().diamond = 9;
    Die();
    EXPECT_FALSE(Shown(hud->popUpWatchAdsNextLevel)) << "nothing was unlocked yet";
    EXPECT_FALSE(Shown(hud->uiDeathHud)) << "sub-level 1 has no death screen";
    RunSeconds(0.52f);
    EXPECT_TRUE(Shown(hud->deathStage1Reload));
    // This death makes the unlock for a later one. The offer was already decided when the animal
    // died, which is why the popup stayed hidden above.
    EXPECT_TRUE(progress->boolNextLevel);
    EXPECT_EQ(progress->lockedLevel, 1);
    EXPECT_FALSE(hud->goLoadScream->activeSelf());
    RunSeconds(0.6f);
    EXPECT_TRUE(hud->goLoadScream->activeSelf()) << "the loading screen shows 0.4 s before the load";
    RunSeconds(0.32f);
    EXPECT_EQ(Scene(), "Level under test") << "restarted early";
    ASSERT_TRUE(RunUntilSceneChange(0.1f));
    EXPECT_EQ(Scene(), "FasesOficiais - 4A");
}

// With the offer already unlocked and paid for, the restart waits on the popup. Five seconds is
// over three times the usual wait, so a restart timer running behind the popup would show up.
TEST_F(DeathTest, TheSkipOfferHoldsTheRestartUntilItCloses) {
    Play(4, 1);
    UnlockSkipOffer();
    Saved().diamond = 4;
    Die();
    ASSERT_TRUE(Shown(hud->popUpWatchAdsNextLevel));
    RunSeconds(5);
    EXPECT_EQ(Scene(), "Level under test");
    EXPECT_TRUE(animal->activeNewDeath);
    // Closed by its active flag alone, with no call to the animal or the manager. The waiting
    // restart has to notice that by itself, within the half second that follows, and then goes on
    // to its notice and load.
    hud->popUpWatchAdsNextLevel->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(animal->activeNewDeath);
    EXPECT_TRUE(Shown(hud->deathStage1Reload));
    ASSERT_TRUE(RunUntilSceneChange(1.04f));
    EXPECT_EQ(Scene(), "FasesOficiais - 4A");
}

// Each refused case breaks one condition of the first row. Both limits are inclusive: 4 diamonds
// are enough and 3 are not, level 60 still offers and 61 does not.
TEST_F(DeathTest, TheSkipOfferNeedsItsUnlockTheDiamondsAndALevelUpToSixty) {
    struct Case {
        const char* what;
        bool unlocked;
        int lockedLevel, diamonds, level;
        bool offered;
    } cases[] = {
        {"all met", true, 1, 4, 60, true},
        {"one diamond short", true, 1, 3, 60, false},
        {"past level 60", true, 1, 4, 61, false},
        {"unlocked in another sub-level", true, 2, 4, 60, false},
        {"never unlocked", false, 1, 4, 60, false},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        Play(c.level, 1);
        // The conditions are put in place before Die(), because the popup is checked directly
        // after it with no frames in between.
        progress->boolNextLevel = c.unlocked;
        progress->lockedLevel = c.lockedLevel;
        Saved().diamond = c.diamonds;
        Saved().actualLevel = c.level;
        Die();
        EXPECT_EQ(Shown(hud->popUpWatchAdsNextLevel), c.offered) << c.what;
    }
}

// The notice is still up at 1.96 s and gone at 2.02 s, so it lasts about two seconds. Calling
// UiDeathPlayer() again in the same scene must not bring it back.
TEST_F(DeathTest, ALaterSubLevelOpensTheDeathScreenAndItsNoticeOnlyOnce) {
    Play(4, 2);
    Saved().actualCoins = 37;
    Die();
    EXPECT_TRUE(Shown(hud->uiDeathHud));
    EXPECT_EQ(TextOf(hud->txCoinAfterDeath), "37");
    EXPECT_FALSE(Shown(hud->uiInGame));
    EXPECT_TRUE(Shown(hud->deathStage2_3Reload));
    RunSeconds(1.96f);
    EXPECT_TRUE(Shown(hud->deathStage2_3Reload));
    RunSeconds(0.06f);
    EXPECT_FALSE(Shown(hud->deathStage2_3Reload));

    manager->UiDeathPlayer();
    EXPECT_FALSE(Shown(hud->deathStage2_3Reload)) << "the notice shows once a scene";
    RunSeconds(3);
    EXPECT_EQ(Scene(), "Level under test") << "only the player's choice or the countdown leaves";
}

// The revive has to undo the death on the manager, the HUD and the animal together. A leftover in
// one of them would leave the level frozen or the animal deaf to swipes.
TEST_F(DeathTest, ARevivedAnimalStandsStillAtItsStartReadyForASwipe) {
    Play(4, 2);
    // A controller that has "idle" is needed to see the animal leave "Stunned"; it is swapped in
    // before the death so that both states come from it.
    animal->myAnim->controller = States({"Stunned", "WinAimation", "idle"}, {"Action"});
    hud->fixedAfterDeathChooseTime = 10;
    Die();
    // The countdown is moved off its full value after the death, so reading 10 afterwards shows
    // that the revive refilled it from fixedAfterDeathChooseTime.
    hud->afterDeathChooseTime = 3;

    animal->RevivePlayer();
    EXPECT_FALSE(manager->endGame);
    EXPECT_FALSE(manager->dead);
    EXPECT_FALSE(Shown(hud->uiDeathHud));
    EXPECT_TRUE(Shown(hud->uiInGame));
    EXPECT_EQ(hud->afterDeathChooseTime, 10);
    EXPECT_EQ(animal->myAnim->CurrentState(), "idle");
    EXPECT_TRUE(animal->myBx->enabled());
    EXPECT_TRUE(animal->sfxDeathPlayer);
    EXPECT_TRUE(animal->activeCollision);
    // No direction is being travelled, yet all four are open again: the first set of flags must be
    // down and the trigger set up for the next swipe to be accepted.
    EXPECT_FALSE(animal->blRight || animal->blLeft || animal->blUp || animal->blDown);
    EXPECT_TRUE(animal->blRightTrigger && animal->blLeftTrigger && animal->blUpTrigger && animal->blDownTrigger);

    // A second without input lets any leftover motion show before the swipe is tried.
    RunSeconds(1);
    EXPECT_TRUE(eng::SamePosition(animal->transform().position(), {0, 0, 0})) << "a revive launched the animal";
    EXPECT_EQ(animal->myRb->velocity, eng::Vec3(0, 0, 0));
    Swipe(eng::SwipeDirection::Up);
    Settle();
    EXPECT_TRUE(eng::SamePosition(animal->transform().position(), {0, 0, 2}));
}

} // namespace
} // namespace test
