// The animal carried by moving blocks, turned by cubes, feeding the hunters' trail and wearing the buff.
#include "game/board/BoardTest.h"

#include <string>
#include <vector>

#include "game/board/PlayerControl.h"
#include "game/board/SquareMudInGame.h"
#include "game/board/StickyCarrier.h"
#include "game/board/TurningCarrier.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/FatherBoresHunter.h"

namespace test {
namespace {

using board::PlayerControl;
using eng::SwipeDirection;

// A sticky block that glides along +X by one cell a second while `travelling`, noting the
// animations the animal asks of it.
class GlidingBox : public board::StickyCarrier {
public:
    // Notes the name instead of playing anything. The tests compare the whole list, so an extra,
    // missing or misordered request from the animal fails them.
    void ActiveAnimCol(const std::string& nameAnim) override { played.push_back(nameAnim); }
    // Each physics step moves the box by its share of one cell a second, so 0.4 s of travel is
    // about 0.4 of a cell. It is off until `travelling` is set, which lets a test attach the
    // animal to a box at rest.
    void FixedUpdate() override {
        if (!travelling) return;
        // The body is used unchecked: a GlidingBox needs a Rigidbody on the same object, which
        // AddCarrier adds before the carrier itself.
        eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
        body->MovePosition(transform().position() + eng::Vec3(1, 0, 0) * eng::Time::fixedDeltaTime());
    }

    std::vector<std::string> played;
    bool travelling = false;
};

// Adds no behaviour of its own. The tests turn it by setting its Euler angles, so the animal meets
// an exact yaw instead of one reached over time.
class TurningBlock : public board::TurningCarrier {};

// Drops the height, so cells are compared on the XZ plane only: (4, 0.5, 2) becomes (4, 0, 2).
eng::Vec3 Flat(const eng::Vec3& p) { return {p.x, 0, p.z}; }

class CouplingTest : public BoardTest {
protected:
    // Builds the block with its box and body before adding the carrier. The block waits like other
    // objects, so call this before Start(), which makes the waiting objects join the scene.
    template <class Carrier>
    Carrier& AddCarrier(const eng::Vec3& at) {
        eng::GameObject& block = Object("Carrier");
        block.transform().SetPosition(at);
        block.AddComponent<eng::BoxCollider>();
        // Kinematic, so that gravity and contacts do not move the block and only the test's own
        // script or setters do.
        block.AddComponent<eng::Rigidbody>().isKinematic = true;
        return block.AddComponent<Carrier>();
    }
    // Brings in the animal and a manager for sub-level 2 of level 1, then enters the scene.
    // Carriers, mud, walls and hunters must be added first to be there from the creation steps on.
    // It also sets `manager`, which is null until then.
    PlayerControl& Start(const eng::Vec3& at) {
        PlayerControl& animal = AddAnimal(at);
        manager = &AddManager(1, 2);
        Enter();
        RunFrames(3); // the squares switch their boxes on after 0.01 s
        return animal;
    }
    static float Yaw(const eng::GameObject& object) { return object.transform().eulerAngles().y; }

    board::GameManager* manager = nullptr;
};

// The box stands at x = 5 and the animal is glued to its -X side, so it is put on cell 4. The ride
// takes it to about 4.4, the release brings it back to 4, and the slide up column 4 ends at z = 5,
// one cell before the block at z = 6.
TEST_F(CouplingTest, GluedToABoxTheAnimalRidesItsSideUntilASwipeFreesItOntoTheGrid) {
    auto& hunters = Object("Hunters").AddComponent<hazards::FatherBoresHunter>();
    GlidingBox& box = AddCarrier<GlidingBox>({5, 0, 2});
    AddBlock({4, 0, 6}); // stops the slide upwards
    PlayerControl& animal = Start({3, 0, 2});

    animal.AttachToStickyBox(box.transform(), {-1, 0, 0});
    EXPECT_EQ(animal.transform().parent(), &box.transform());
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {4, 0, 2}));
    EXPECT_EQ(box.played, std::vector<std::string>{"touch"});

    // The ride stops at 0.4 of a cell: far enough off the grid for the snap to show, and still
    // nearest to cell 4.
    box.travelling = true;
    RunSeconds(0.4f);
    box.travelling = false;
    EXPECT_NEAR(animal.transform().position().x, 4.4f, 0.05f) << "the animal does not ride with the box";

    Swipe(SwipeDirection::Up);
    // Runs only until the swipe's queued frames are used up, so the release is checked before
    // waiting for the slide to finish.
    runner.RunUntil([&] { return runner.queuedFrames() == 0; }, 10);
    EXPECT_EQ(animal.transform().parent(), nullptr);
    EXPECT_EQ(box.played, (std::vector<std::string>{"touch", "bind"}));
    EXPECT_FLOAT_EQ(animal.transform().position().x, 4) << "released off the grid";
    // The hunters hear where the animal stood when it was let go: at the start of the slide, on its cell.
    EXPECT_TRUE(eng::SamePosition(Flat(hunters.nextPosBores), {4, 0, 2}));
    // The slide runs to its end before the list is counted again: "bind" belongs to the release
    // alone, so two entries must remain.
    Settle();
    EXPECT_TRUE(eng::SamePosition(Flat(animal.transform().position()), {4, 0, 5}));
    EXPECT_EQ(box.played.size(), 2u) << "a free animal let go again";
}

// With the box at 4 the animal hangs on cell 3. Two seconds carry the box to 6 and the animal to
// 5, so cells 4 and 5 are passed and cell 6 is not reached.
TEST_F(CouplingTest, ACarriedAnimalPaintsTheMudItIsCarriedOver) {
    std::vector<board::SquareMudInGame*> squares;
    for (int x = 3; x <= 6; ++x) squares.push_back(&AddMud({static_cast<float>(x), 0, 0}));
    GlidingBox& box = AddCarrier<GlidingBox>({4, 0, 0});
    PlayerControl& animal = Start({3, 0, 0});
    animal.AttachToStickyBox(box.transform(), {-1, 0, 0});
    // Paint already counted where the animal stands, on cell 3, is taken as the baseline so that
    // only the ride's own squares are measured.
    const int paintedAtStart = manager->squareOfMudActual;

    box.travelling = true;
    RunSeconds(2.0f);
    EXPECT_EQ(manager->squareOfMudActual, paintedAtStart + 2) << "cells 4 and 5 should be painted on the ride";
    // The squares start at x = 3, so index 3 is cell 6. `active` still being true marks it as
    // unpainted.
    EXPECT_TRUE(squares[3]->active) << "cell 6 lies beyond the ride";
}

// Letting go: only a sticky box plays "bind" and feeds the trail, only a cube stands the animal
// upright, and an animal that nothing carries is left as it is.
TEST_F(CouplingTest, ReleaseDependsOnWhatCarriesTheAnimal) {
    enum class Carrier { None, StickyBox, Cube };
    struct Case {
        const char* what;
        Carrier carrier;
        bool bound;
        bool trailFed;
        float yawAfter;
    } cases[] = {
        {"nothing", Carrier::None, false, false, 30},
        {"a sticky box", Carrier::StickyBox, true, true, 30},
        {"a rotating cube", Carrier::Cube, false, false, 0},
    };
    for (const Case& c : cases) {
        // The previous case's objects go first, so its hunters or carrier cannot take part in this
        // one. Its references are dead from here on.
        engine().UnloadScene();
        auto& hunters = Object("Hunters").AddComponent<hazards::FatherBoresHunter>();
        // A marker far from where the animal is let go: any other value afterwards means the trail
        // was fed.
        hunters.nextPosBores = {-9, 0, -9};
        GlidingBox* box = c.carrier == Carrier::StickyBox ? &AddCarrier<GlidingBox>({2, 0, 0}) : nullptr;
        TurningBlock* cube = c.carrier == Carrier::Cube ? &AddCarrier<TurningBlock>({2, 0, 0}) : nullptr;
        PlayerControl& animal = Start({1, 0, 0});
        // Parented directly instead of through AttachToStickyBox, which would ask for "touch" as
        // well. The list can then hold nothing but the "bind" of the release.
        if (box || cube) animal.transform().SetParent(box ? &box->transform() : &cube->transform());
        // The pose is set after parenting and deliberately crooked: yaw 30 shows whether the
        // animal is stood upright, and x = 1.3 shows whether it is put back on cell 1.
        animal.transform().SetEulerAngles({0, 30, 0});
        animal.transform().SetPosition({1.3f, 0, 0});

        animal.ActiveAnimAndDesabledBoxStick();
        EXPECT_EQ(animal.transform().parent(), nullptr) << c.what;
        if (box) {
            EXPECT_EQ(box->played, std::vector<std::string>{"bind"}) << c.what;
        }
        EXPECT_EQ(hunters.nextPosBores != eng::Vec3(-9, 0, -9), c.trailFed) << c.what;
        EXPECT_NEAR(Yaw(animal.gameObject()), c.yawAfter, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(animal.transform().position().x, c.carrier == Carrier::None ? 1.3f : 1.0f) << c.what;
    }
}

// The scene has no FatherBoresHunter, so the release must still detach the animal and play "bind"
// with nobody to receive its position.
TEST_F(CouplingTest, WithoutAHunterPackLeavingABoxFeedsNobody) {
    GlidingBox& box = AddCarrier<GlidingBox>({2, 0, 0});
    PlayerControl& animal = Start({1, 0, 0});
    animal.AttachToStickyBox(box.transform(), {-1, 0, 0});
    animal.ActiveAnimAndDesabledBoxStick();
    EXPECT_EQ(animal.transform().parent(), nullptr);
    EXPECT_EQ(box.played, (std::vector<std::string>{"touch", "bind"}));
}

// The cube's centre lies one cell along +X from the animal, so the visual object must look along
// (1, 0, 0). The animal itself starts at yaw 45 to show that the call sets it back to 0.
TEST_F(CouplingTest, InsideACubeTheVisualObjectFacesTheCubesCentre) {
    TurningBlock& cube = AddCarrier<TurningBlock>({3, 0, 2});
    PlayerControl& animal = Start({2, 0, 2});
    animal.transform().SetEulerAngles({0, 45, 0});

    animal.RotationPlayer(0, cube.transform());
    EXPECT_NEAR(Yaw(animal.gameObject()), 0, 1e-3);
    const eng::Vec3 facing = animal.persona->transform().forward();
    EXPECT_NEAR(facing.x, 1, 1e-4);
    EXPECT_NEAR(facing.z, 0, 1e-4);
}

// The visual object takes the yaw of the quarter the cube turned into; the boundaries belong to
// the quarter below them.
TEST_F(CouplingTest, LiningUpWithATurnedCubeTakesTheYawOfItsQuarter) {
    // With the animal at 90, a cube yaw of 90 gives 270, 91 to 180 gives 180, 181 to 270 gives 90,
    // and 271 gives 0. A cube at 0, or an animal at 0, leaves the visual object's own 45 as it
    // was.
    struct Case {
        float animalYaw;
        float cubeYaw;
        float personaYaw; // in the world, read back in [0, 360)
    } cases[] = {
        {90, 90, 270}, {90, 91, 180}, {90, 180, 180}, {90, 181, 90},
        {90, 270, 90}, {90, 271, 0},  {90, 0, 45},    {0, 90, 45},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        TurningBlock& cube = AddCarrier<TurningBlock>({3, 0, 2});
        PlayerControl& animal = Start({2, 0, 2});
        cube.transform().SetEulerAngles({0, c.cubeYaw, 0});
        animal.transform().SetEulerAngles({0, c.animalYaw, 0});
        // No quarter hands out 45, so reading it back means the visual object was left alone.
        animal.persona->transform().SetLocalEulerAngles({0, 45, 0});

        animal.ComplitMoveCubeRotation(&cube.gameObject());
        EXPECT_NEAR(Yaw(*animal.persona), c.personaYaw, 1e-3) << "cube " << c.cubeYaw << ", animal " << c.animalYaw;
        EXPECT_NEAR(Yaw(animal.gameObject()), 0, 1e-3);
    }
}

TEST_F(CouplingTest, TheBuffShowsTheFireTrailInPlaceOfTheBackEffectAndTrail) {
    PlayerControl& animal = Start({0, 0, 0});
    // The second pass switches the buff off again, which proves that the three objects swap back
    // and not just over.
    for (bool buff : {true, false}) {
        animal.ActiveBuffGate(buff);
        EXPECT_EQ(animal.ActiveBuffGate(), buff);
        EXPECT_EQ(animal.myFireTrail->activeSelf(), buff);
        EXPECT_EQ(animal.psBackTrans->activeSelf(), !buff);
        EXPECT_EQ(animal.myTrailTrans->activeSelf(), !buff);
    }
}

} // namespace
} // namespace test
