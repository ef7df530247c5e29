// The breakable gate: shut without the buff, broken through with it, and the buff used up.
#include "game/board/BoardTest.h"

#include "game/board/PlayerControl.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/device/Vibration.h"
#include "engine/physics/BoxCollider.h"
#include "game/mechanics/BlockCount.h"
#include "game/mechanics/BlockCountChild.h"

namespace test {
namespace {

using board::PlayerControl;
using mechanics::BlockCount;

class GateTest : public BoardTest {
protected:
    // A gate at (3, 0, 0), its side triggers reaching into the cells left and right of it, and a
    // wall at (6, 0, 0) behind it; the animal starts at (0, 0, 0).
    PlayerControl& Start(bool buff, bool vibration = true) {
        data::JsonLoad& record = AddRecord();
        eng::GameObject& object = Object("Gate");
        object.SetTag("Wall");
        object.transform().SetPosition({3, 0, 0});
        object.AddComponent<eng::BoxCollider>();
        anim = &AddAnimator(object, {"BlockGateA", "BlockGateB"});
        gate = &object.AddComponent<BlockCount>();
        eng::GameObject& closed = Object("Closed", &object);
        closed.SetTag("Wall");
        closed.AddComponent<eng::BoxCollider>();
        const struct {
            const char* name;
            float x;
        } sides[] = {{"Portão A", -0.6f}, {"Portão B", 0.6f}};
        for (const auto& side : sides) {
            eng::GameObject& trigger = Object(side.name, &object);
            trigger.SetLayer(MudLayer);
            trigger.transform().SetLocalPosition({side.x, 0, 0});
            auto& box = trigger.AddComponent<eng::BoxCollider>();
            box.SetSize({0.5f, 0.9f, 0.9f});
            box.SetTrigger(true);
            trigger.AddComponent<mechanics::BlockCountChild>();
        }
        AddBlock({6, 0, 0});
        AddBlock({-1, 0, 0});
        PlayerControl& animal = AddAnimal({0, 0, 0});
        AddManager(1, 2);
        Enter();
        RunFrames(1);
        record.valores.vibrationActive = vibration;
        animal.ActiveBuffGate(buff);
        RunFrames(1);
        return animal;
    }
    static float X(const PlayerControl& animal) { return animal.transform().position().x; }

    BlockCount* gate = nullptr;
    eng::Animator* anim = nullptr;
};

TEST_F(GateTest, WithoutTheBuffTheGateStopsTheAnimalAndCannotBreak) {
    PlayerControl& animal = Start(false);
    Swipe(eng::SwipeDirection::Right);
    Settle();
    EXPECT_FLOAT_EQ(X(animal), 2);
    gate->CollisionBlock(false);
    EXPECT_TRUE(gate->blockMetod);
    EXPECT_TRUE(gate->otherBoxCollider->enabled());
    EXPECT_FALSE(gate->bxCol->enabled());
    EXPECT_FALSE(gate->bxA->enabled()) << "the side triggers opened before the buff";
    EXPECT_EQ(anim->CurrentState(), "Empty");
}

// Breaking through from either side; the side named "Portão B" plays the other animation.
TEST_F(GateTest, WithTheBuffTheAnimalBreaksThroughAndUsesTheBuffUp) {
    struct Case {
        eng::Vec3 from;
        eng::SwipeDirection swipe;
        float stopsAt;
        const char* animation;
        bool vibration;
        int pulse;
    } cases[] = {
        {{0, 0, 0}, eng::SwipeDirection::Right, 5, "BlockGateA", true, 60},
        {{5, 0, 0}, eng::SwipeDirection::Left, 0, "BlockGateB", false, 0},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        PlayerControl& animal = Start(true, c.vibration);
        animal.transform().SetPosition(c.from);
        RunFrames(2);
        eng::Vibration::ClearRequests();
        Swipe(c.swipe);
        Settle();
        EXPECT_FLOAT_EQ(X(animal), c.stopsAt) << c.animation;
        EXPECT_EQ(anim->CurrentState(), c.animation);
        EXPECT_FALSE(animal.activeBuff);
        EXPECT_FALSE(animal.myFireTrail->activeSelf());
        ASSERT_EQ(eng::Vibration::Requests().size(), 1u) << c.animation;
        EXPECT_EQ(eng::Vibration::Requests()[0], c.pulse);
        EXPECT_FALSE(gate->otherBoxCollider->enabled());
        EXPECT_FALSE(gate->bxCol->enabled());

        animal.ActiveBuffGate(true);
        RunFrames(2);
        EXPECT_FALSE(gate->bxCol->enabled()) << "a broken gate went on managing its colliders";
    }
}

} // namespace
} // namespace test
