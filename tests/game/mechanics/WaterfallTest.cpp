// The waterfall: the hay bale's shuttle, the water that kills, and the bale that carries the animal over.
#include "game/board/BoardTest.h"

#include "game/board/PlayerControl.h"
#include "engine/physics/BoxCollider.h"
#include "game/mechanics/MecanicWatherFall.h"
#include "game/mechanics/MecanicWatherFallChild.h"

namespace test {
namespace {

using board::PlayerControl;
using mechanics::MecanicWatherFall;

class WaterfallTest : public BoardTest {
protected:
    // Water across row 2 from column 0 to column 4, the bale's run from column 0 to column 3.
    MecanicWatherFall& AddWaterfall(float speed) {
        eng::GameObject& water = Object("Waterfall");
        water.SetLayer(MudLayer);
        water.transform().SetPosition({2, 0, 2});
        auto& zone = water.AddComponent<eng::BoxCollider>();
        zone.SetSize({5, 0.9f, 0.9f});
        zone.SetTrigger(true);
        auto& waterfall = water.AddComponent<MecanicWatherFall>();
        waterfall.speed = speed;
        Object("Look", &water);
        Object("EndA", &water).transform().SetLocalPosition({-2, 0, 0});
        Object("EndB", &water).transform().SetLocalPosition({1, 0, 0});
        eng::GameObject& bale = Object("Bale", &water);
        bale.SetLayer(MudLayer);
        bale.transform().SetLocalPosition({0, 0.2f, 0});
        auto& safe = bale.AddComponent<eng::BoxCollider>();
        safe.SetSize({0.9f, 0.9f, 0.9f});
        safe.SetTrigger(true);
        bale.AddComponent<mechanics::MecanicWatherFallChild>();
        return waterfall;
    }
    PlayerControl& Start(const eng::Vec3& animalAt) {
        PlayerControl& animal = AddAnimal(animalAt);
        for (float x = 0; x <= 4; ++x) AddBlock({x, 0, 4});
        manager = &AddManager(1, 2);
        Enter();
        RunFrames(1);
        return animal;
    }
    float BaleX() { return engine().Find("Waterfall/Bale")->transform().position().x; }

    board::GameManager* manager = nullptr;
};

TEST_F(WaterfallTest, TheBaleShuttlesBetweenTheEndsAndTurnsBackOnArrival) {
    AddWaterfall(2);
    Start({4, 0, 0});
    EXPECT_NEAR(BaleX(), 0, 2 * 0.02f) << "the bale starts at end A";
    ASSERT_TRUE(runner.RunUntil([&] { return BaleX() == 3; }, 200));
    RunFrames(1);
    EXPECT_LT(BaleX(), 3);
    ASSERT_TRUE(runner.RunUntil([&] { return BaleX() == 0; }, 200));
    RunFrames(1);
    EXPECT_GT(BaleX(), 0);
}

// The animal slides up across the water; the bale, held at end A, stands in column 0 only.
TEST_F(WaterfallTest, EnteringTheWaterKillsUnlessTheBaleHoldsTheAnimal) {
    struct Case {
        float column;
        bool survives;
    } cases[] = {{0, true}, {2, false}};
    for (const Case& c : cases) {
        engine().UnloadScene();
        MecanicWatherFall& waterfall = AddWaterfall(0);
        PlayerControl& animal = Start({c.column, 0, 0});
        Swipe(eng::SwipeDirection::Up);
        Settle();
        EXPECT_EQ(manager->endGame, !c.survives) << "column " << c.column;
        EXPECT_EQ(waterfall.deathPlayer, !c.survives) << "column " << c.column;
        // Killed on the step it enters the water, its front just over the water's edge.
        EXPECT_NEAR(animal.transform().position().z, c.survives ? 3 : 1.2f, 0.15f) << "column " << c.column;
    }
}

TEST_F(WaterfallTest, AfterADeathTheBaleParksAtTheNearerEnd) {
    MecanicWatherFall& waterfall = AddWaterfall(1);
    Start({4, 0, 0});
    ASSERT_TRUE(runner.RunUntil([&] { return BaleX() >= 1.2f; }, 200));
    Swipe(eng::SwipeDirection::Up);
    Settle();
    ASSERT_TRUE(waterfall.deathPlayer);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(BaleX(), 0) << "went on to end B or did not park";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(BaleX(), 0);
}

} // namespace
} // namespace test
