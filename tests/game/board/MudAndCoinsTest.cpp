// Painting mud squares, collecting coins, and the run-wide record of both.
#include "game/board/BoardTest.h"

#include "game/board/CoinCollectable.h"
#include "game/board/Collectables.h"
#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/SquareMudInGame.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/device/Vibration.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using board::GameManager;
using board::PlayerControl;
using board::SquareMudInGame;
using eng::SwipeDirection;

// A test lays its own walls, mud and coins, then calls StartLevel, which adds the record, the HUD,
// the animal and the manager before it enters the scene. From there it steers by swipes or calls a
// handler directly, and reads the outcome from the manager, the record and the progress flags.
class MudTest : public BoardTest {
protected:
    // The level parts every test here uses; the board itself is the test's.
    void StartLevel(int subLevel, const eng::Vec3& animalAt) {
        record = &AddRecord();
        hud = &AddHud();
        animal = &AddAnimal(animalAt);
        manager = &AddManager(1, subLevel);
        // Set before Enter, because the start square already pulses as the level begins and has to
        // do so with this value.
        manager->setValorVibration = 30;
        Enter();
        RunFrames(3); // the squares switch their boxes on after 0.01 s
    }
    int Coins() const { return record->valores.actualCoins; }

    // Null until StartLevel runs, and left pointing into a dead scene after UnloadScene until it
    // runs again. The history test fills just record and manager.
    data::JsonLoad* record = nullptr;
    ui::UIManager* hud = nullptr;
    PlayerControl* animal = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(MudTest, TheLastDistinctSquarePaintedWinsAnArcadeLevel) {
    // The wall at x = 3 ends the slide right on x = 2, the one at z = 2 ends the slide up on z =
    // 1, the last mud square, and the one at x = -1 brings the slide left back to the start.
    for (eng::Vec3 wall : {eng::Vec3(-1, 0, 0), eng::Vec3(3, 0, 0), eng::Vec3(2, 0, 2)}) AddBlock(wall);
    for (eng::Vec3 mud : {eng::Vec3(0, 0, 0), eng::Vec3(1, 0, 0), eng::Vec3(2, 0, 0), eng::Vec3(2, 0, 1)}) AddMud(mud);
    // The request list is static and outlives a test, so pulses of earlier tests would spoil the
    // count of eight below.
    eng::Vibration::ClearRequests();
    StartLevel(2, {0, 0, 0});
    EXPECT_EQ(manager->allMudInGame, 4);
    EXPECT_EQ(manager->squareOfMudActual, 1) << "the start square is painted at the start";

    Swipe(SwipeDirection::Right);
    Settle();
    EXPECT_EQ(manager->squareOfMudActual, 3);
    // Left enters x = 1 and 0, right enters x = 1 and 2: four entries that pulse, while the count
    // stays one short of the win.
    for (SwipeDirection back : {SwipeDirection::Left, SwipeDirection::Right}) {
        Swipe(back);
        Settle();
    }
    EXPECT_EQ(manager->squareOfMudActual, 3) << "painted squares counted again";
    EXPECT_FALSE(manager->endGame);

    Swipe(SwipeDirection::Up);
    Settle();
    EXPECT_EQ(manager->squareOfMudActual, 4);
    EXPECT_TRUE(manager->endGame);
    EXPECT_TRUE(animal->win);
    EXPECT_TRUE(eng::SamePosition(manager->lastSquadPosition, {2, 0, 1}));
    // Every entry of the animal pulses, painted or not: 1 + 2 + 2 + 2 + 1 entries.
    EXPECT_EQ(eng::Vibration::Requests(), std::vector<int64_t>(8, 30));
}

TEST_F(MudTest, AMovingBlockPaintsTheSquaresItCrossesAndMayWin) {
    SquareMudInGame& square = AddMud({5, 0, 5});
    eng::GameObject& block = AddBlock({5, 0, 8}, "Wall", "Block");
    block.AddComponent<eng::Rigidbody>().isKinematic = true;
    StartLevel(1, {0, 0, 0});
    ASSERT_EQ(manager->allMudInGame, 1);

    block.transform().SetPosition({5, 0, 5});
    // Setting the position paints nothing by itself; the contact is reported in the frames that
    // follow.
    RunFrames(2);
    EXPECT_FALSE(square.active);
    EXPECT_EQ(manager->squareOfMudActual, 1);
    EXPECT_TRUE(manager->endGame);
}

TEST_F(MudTest, HistoryLevelsOnlyCountPaintedSquares) {
    AddMud({0, 0, 0});
    record = &AddRecord();
    manager = &AddManager(1, 1, GameManager::ModeGame::history);
    Enter();
    RunFrames(3);
    // Called by hand, as no animal is on this board to paint the square. One of one counted wins
    // the arcade level in the test above.
    manager->SquareMudInLevel();
    EXPECT_EQ(manager->squareOfMudActual, 1);
    EXPECT_FALSE(manager->endGame);
}

TEST_F(MudTest, ACoinIsCollectedOnceThoughItsOwnAndItsSquaresTriggersBothFire) {
    AddBlock({2, 0, 0});
    AddMud({0, 0, 0});
    SquareMudInGame& square = AddMud({1, 0, 0}, true);
    // A coin worth five tells the two counters apart: the balance rises by 5, the level's count by
    // 1. A second payment would show as 10 and 2.
    CoinOn(square)->multiplierCoins = 5;
    StartLevel(2, {0, 0, 0});

    Swipe(SwipeDirection::Right);
    Settle();
    board::CoinCollectable& coin = *CoinOn(square);
    EXPECT_FALSE(coin.actived);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(manager->actualCoinsInLevel, 1);
    EXPECT_EQ(TextOf(hud->txCoin), "5");
    EXPECT_EQ(TextOf(hud->shopMyCoins), "5");
    EXPECT_EQ(coin.myAnim->CurrentState(), "Collected");
    // Sub-level 2 selects the list countCoinslv2, and the board's single coin owns entry 0.
    EXPECT_TRUE(progress->countCoinslv2[0]);
}

TEST_F(MudTest, UncountedCoinsStillPlayButPayNothing) {
    SquareMudInGame& square = AddMud({1, 0, 0}, true);
    StartLevel(1, {0, 0, 0});
    manager->verificationActiveCoin = false;

    CoinOn(square)->Collect();
    EXPECT_EQ(CoinOn(square)->myAnim->CurrentState(), "Collected");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(manager->actualCoinsInLevel, 0);
}

TEST_F(MudTest, CoinsTakenInAnEarlierAttemptStayHiddenAndDoNotPayAgain) {
    // Both attempts need the same board, and unloading the scene destroys it. The coin at x = 1 is
    // made first and owns flag 0.
    auto buildLevel = [&] {
        AddBlock({-1, 0, 0});
        AddBlock({3, 0, 0});
        AddMud({0, 0, 0});
        SquareMudInGame* first = &AddMud({1, 0, 0}, true);
        AddMud({2, 0, 0}, true);
        StartLevel(1, {0, 0, 0});
        return first;
    };
    CoinOn(*buildLevel())->Collect();
    ASSERT_TRUE(progress->countCoinslv1[0]);

    // Drops the board but not progress, whose flag 0 hides the first coin in the next attempt.
    engine().UnloadScene();
    SquareMudInGame& first = *buildLevel();
    // Read after the rebuild, so the difference below is what this attempt alone pays.
    const int before = Coins();
    board::CoinCollectable& hidden = *CoinOn(first);
    EXPECT_FALSE(hidden.gameObject().activeSelf());
    EXPECT_EQ(manager->allCoinsInLevel, 2);

    Swipe(SwipeDirection::Right);
    Settle();
    EXPECT_TRUE(manager->endGame);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_EQ(manager->actualCoinsInLevel, 1);
    EXPECT_TRUE(hud->goNameAtThisSubLevel->activeSelf());
    EXPECT_FALSE(hud->goNameYouCollected->activeSelf());
}

TEST_F(MudTest, TheBuffItemVanishesWhenTheAnimalTouchesIt) {
    eng::GameObject& item = AddBlock({9, 0, 9}, "Colectable", "Buff");
    auto& collectable = item.AddComponent<board::Collectables>();
    eng::GameObject& crate = AddBlock({8, 0, 9}, "Untagged", "Crate");
    StartLevel(1, {0, 0, 0});

    // The crate comes first, because an item that has already vanished could not show that a crate
    // leaves it alone.
    collectable.OnTriggerEnter(*crate.GetComponent<eng::Collider>());
    EXPECT_TRUE(item.activeSelf());
    collectable.OnTriggerEnter(*animal->myBx);
    EXPECT_FALSE(item.activeSelf());
}

TEST(SOLogoHayboltTest, ResetsClearTheirFlagsAndShortListsAreNeverOverrun) {
    board::SOLogoHaybolt progress;
    progress.countCoinslv2[3] = true;
    progress.dimond[1] = true;
    progress.ResetDimondLevel();
    EXPECT_TRUE(progress.countCoinslv2[3]);
    EXPECT_FALSE(progress.dimond[1]);
    progress.dimond[0] = true;
    progress.ResetAllValors();
    EXPECT_FALSE(progress.countCoinslv2[3]);
    EXPECT_FALSE(progress.dimond[0]);

    // With one entry, index 1 is the first past the end. Reading outside gives false; writing
    // outside returns false and does not grow the list.
    std::vector<bool> shortList{true};
    EXPECT_FALSE(board::SOLogoHaybolt::Flag(shortList, 1));
    EXPECT_FALSE(board::SOLogoHaybolt::Flag(shortList, -1));
    EXPECT_FALSE(board::SOLogoHaybolt::SetFlag(shortList, 2));
    EXPECT_EQ(shortList, std::vector<bool>{true});
}

TEST_F(MudTest, TheProgressRecordLoadsOnceForTheWholeRun) {
    std::filesystem::create_directories(content / "records");
    // Leaves out the coin lists, so the 20 entries of countCoinslv3 have to come from the record's
    // defaults.
    TempDir::WriteFile(content / "records" / "logo.json", R"({"lockedLevel": 2, "dimond": [false, true, false]})");
    auto first = engine().assets().Load<board::SOLogoHaybolt>("records/logo.json");
    EXPECT_EQ(first->lockedLevel, 2);
    EXPECT_TRUE(first->dimond[1]);
    EXPECT_EQ(first->countCoinslv3.size(), 20u);
    // Shared pointers compare by address, so the equality below means the second load returns this
    // changed object and not a fresh reading of the file.
    first->boolNextLevel = true;
    EXPECT_EQ(engine().assets().Load<board::SOLogoHaybolt>("records/logo.json"), first);
}

} // namespace
} // namespace test
