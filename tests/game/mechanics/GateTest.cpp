// The breakable gate: shut without the buff, broken through with it, and the buff used up.
#include "game/board/BoardTest.h"

#include <string>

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

// The corridor the gate closes: the way the animal slides through it, and the swipes that way.
struct Corridor {
    const char* name;
    eng::Vec3 along;
    eng::SwipeDirection forward, back;
};
const Corridor AlongX{"along x", {1, 0, 0}, eng::SwipeDirection::Right, eng::SwipeDirection::Left};
const Corridor AlongZ{"along z", {0, 0, 1}, eng::SwipeDirection::Up, eng::SwipeDirection::Down};

class GateTest : public BoardTest {
protected:
    // A gate three cells along the corridor, its side triggers reaching into the cells before and
    // after it, and walls one cell behind the start and six cells on; the animal starts at the
    // origin. A gate in a corridor along z has walls on its two x sides and is built unturned, as
    // the tile template draws it.
    PlayerControl& Start(bool buff, const Corridor& corridor = AlongX, bool vibration = true) {
        data::JsonLoad& record = AddRecord();
        eng::GameObject& object = Object("Gate");
        object.SetTag("Wall");
        object.transform().SetPosition(corridor.along * 3.0f);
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
        AddBlock(corridor.along * 6.0f);
        AddBlock(corridor.along * -1.0f);
        if (corridor.along.z != 0) {
            AddBlock({1, 0, 3});
            AddBlock({-1, 0, 3});
        }
        PlayerControl& animal = AddAnimal({0, 0, 0});
        AddManager(1, 2);
        Enter();
        RunFrames(1);
        record.valores.vibrationActive = vibration;
        animal.ActiveBuffGate(buff);
        RunFrames(1);
        return animal;
    }
    static float Along(const PlayerControl& animal, const Corridor& corridor) {
        return glm::dot(animal.transform().position(), corridor.along);
    }

    BlockCount* gate = nullptr;
    eng::Animator* anim = nullptr;
};

TEST_F(GateTest, WithoutTheBuffTheGateStopsTheAnimalAndCannotBreak) {
    for (const Corridor* corridor : {&AlongX, &AlongZ}) {
        engine().UnloadScene();
        PlayerControl& animal = Start(false, *corridor);
        Swipe(corridor->forward);
        Settle();
        EXPECT_FLOAT_EQ(Along(animal, *corridor), 2) << corridor->name;
        gate->CollisionBlock(false);
        EXPECT_TRUE(gate->blockMetod);
        EXPECT_TRUE(gate->otherBoxCollider->enabled());
        EXPECT_FALSE(gate->bxCol->enabled());
        EXPECT_FALSE(gate->bxA->enabled()) << "the side triggers opened before the buff";
        EXPECT_EQ(anim->CurrentState(), "Empty");
    }
}

// Breaking through from either side; the side named "Portão B" plays the other animation.
TEST_F(GateTest, WithTheBuffTheAnimalBreaksThroughAndUsesTheBuffUp) {
    struct Case {
        const Corridor& corridor;
        bool fromTheFarEnd;
        const char* animation;
        bool vibration;
        int pulse;
    } cases[] = {
        {AlongX, false, "BlockGateA", true, 60},
        {AlongX, true, "BlockGateB", false, 0},
        {AlongZ, false, "BlockGateB", true, 60},
        {AlongZ, true, "BlockGateA", false, 0},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        PlayerControl& animal = Start(true, c.corridor, c.vibration);
        animal.transform().SetPosition(c.corridor.along * (c.fromTheFarEnd ? 5.0f : 0.0f));
        RunFrames(2);
        eng::Vibration::ClearRequests();
        Swipe(c.fromTheFarEnd ? c.corridor.back : c.corridor.forward);
        Settle();
        const std::string label = std::string(c.corridor.name) + ", " + c.animation;
        EXPECT_FLOAT_EQ(Along(animal, c.corridor), c.fromTheFarEnd ? 0 : 5) << label;
        EXPECT_EQ(anim->CurrentState(), c.animation) << label;
        EXPECT_FALSE(animal.activeBuff);
        EXPECT_FALSE(animal.myFireTrail->activeSelf());
        EXPECT_EQ(eng::Vibration::Requests(), c.pulse ? std::vector<int64_t>{c.pulse} : std::vector<int64_t>{})
            << label << ": vibration switched off asks for no pulse";
        EXPECT_FALSE(gate->otherBoxCollider->enabled());
        EXPECT_FALSE(gate->bxCol->enabled());

        animal.ActiveBuffGate(true);
        RunFrames(2);
        EXPECT_FALSE(gate->bxCol->enabled()) << "a broken gate went on managing its colliders";
    }
}

} // namespace
} // namespace test
