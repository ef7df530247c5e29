// The birds fly up when the animal comes to rest among them, once a visit.
#include "game/board/BoardTest.h"

#include "game/board/PlayerControl.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/mechanics/BirdEvents.h"

namespace test {
namespace {

using board::PlayerControl;

// A closed corridor with two flocks, one the animal slides past and one it stops in, so a single
// swipe shows both cases.
class BirdsTest : public BoardTest {
protected:
    // Birds in the cells (1, 0, 0) and (3, 0, 0) of a corridor from 0 to 3; the animal starts at 0.
    PlayerControl& Start() {
        for (float x : {1.0f, 3.0f}) {
            // The cast to int makes the names Birds1 and Birds3, which Birds looks up; to_string
            // of the float would give 1.000000.
            eng::GameObject& object = Object("Birds" + std::to_string(static_cast<int>(x)));
            object.SetLayer(MudLayer);
            object.transform().SetPosition({x, 0, 0});
            auto& zone = object.AddComponent<eng::BoxCollider>();
            zone.SetSize({0.9f, 0.9f, 0.9f});
            // As a trigger the zone lets the animal slide through; at 0.9 wide it stays within its
            // own cell.
            zone.SetTrigger(true);
            auto& birds = object.AddComponent<mechanics::BirdEvents>();
            birds.myAnimator = &AddAnimator(Object("Flock", &object), {"birdAtivado"});
        }
        // The walls at -1 and 4 make a swipe right from 0 pass cell 1 and stop in cell 3.
        AddBlock({-1, 0, 0});
        AddBlock({4, 0, 0});
        PlayerControl& animal = AddAnimal({0, 0, 0});
        AddManager(1, 2);
        Enter();
        RunFrames(1);
        return animal;
    }
    mechanics::BirdEvents& Birds(int x) {
        return *engine().Find("Birds" + std::to_string(x))->GetComponent<mechanics::BirdEvents>();
    }
    std::string State(int x) { return Birds(x).myAnimator->CurrentState(); }
};

TEST_F(BirdsTest, BirdsFlyUpWhenTheAnimalRestsAmongThemNotWhenItSlidesThrough) {
    Start();
    Swipe(eng::SwipeDirection::Right);
    Settle();
    // A few more frames give the flock time to notice that the animal has come to rest.
    RunFrames(3);
    EXPECT_EQ(State(1), "Empty") << "flew up under a sliding animal";
    EXPECT_EQ(State(3), "birdAtivado");
    EXPECT_FALSE(Birds(3).blCollisionPlayer);

    Swipe(eng::SwipeDirection::Left);
    Settle();
    EXPECT_TRUE(Birds(3).blCollisionPlayer) << "leaving did not let the flock settle again";
}

} // namespace
} // namespace test
