// The chosen skin on the animal, and the pause that holds the animal and gives back its motion.
#include "game/board/BoardTest.h"

#include "game/board/PlayerControl.h"
#include "game/data/JsonLoad.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/SOPlayer.h"

namespace test {
namespace {

using board::PlayerControl;

// Dresses one animal per test. The scene's own mesh and material are kept aside, so a test can
// tell a skin that was put on from one that was passed over.
class SkinTest : public BoardTest {
protected:
    // The animal with its mesh, wearing a skin whose number the saved record names; three
    // accessories, one per skin number.
    PlayerControl& Dress(std::shared_ptr<shop::SOPlayer> skin, int actualSkin) {
        // The saved number, not the skin object, picks the accessory, so it has to be in the
        // record before Enter starts the animal.
        AddRecord().valores.actualSkin = actualSkin;
        PlayerControl& animal = AddAnimal({0, 0, 0});
        // The mesh and its renderer go on the first child of the animal's first child, and the
        // checks reach them again through myMesh and myMeshRenderer.
        eng::GameObject& mesh = animal.transform().GetChild(0)->GetChild(0)->gameObject();
        mesh.AddComponent<eng::MeshFilter>().mesh = oldMesh;
        mesh.AddComponent<eng::MeshRenderer>().material = oldMaterial;
        for (int n = 0; n < 3; ++n) {
            eng::GameObject& accessory = Object("hat" + std::to_string(n));
            // Starts hidden, so an accessory found active was switched on by the animal.
            accessory.SetActive(false);
            accessories.push_back(&accessory);
            animal.skinHemete.push_back(&accessory);
        }
        // The pointer came in by value, so moving it here leaves the test's own copy usable for
        // the comparisons.
        animal.mySO = std::move(skin);
        Enter();
        RunFrames(1);
        return animal;
    }

    // Compared by address later: two empty meshes would look alike, but they are different
    // objects.
    std::shared_ptr<eng::Mesh> oldMesh = std::make_shared<eng::Mesh>();
    std::shared_ptr<eng::Material> oldMaterial = std::make_shared<eng::Material>();
    std::vector<eng::GameObject*> accessories;
};

TEST_F(SkinTest, TheSkinDressesTheAnimalWithItsEffectsAndTheAccessoryOfTheSavedSkin) {
    auto skin = std::make_shared<shop::SOPlayer>();
    skin->myMesh = std::make_shared<eng::Mesh>();
    skin->myMaterial = std::make_shared<eng::Material>();
    skin->gopsBack = Prototype("effects/back");
    skin->gotrTrail = Prototype("effects/trail");
    PlayerControl& animal = Dress(skin, 2);

    EXPECT_EQ(animal.myMesh->mesh, skin->myMesh);
    EXPECT_EQ(animal.myMeshRenderer->material, skin->myMaterial);
    // Exactly one child, so the effect was created once and not again in a later frame.
    ASSERT_EQ(animal.psBackTrans->transform().childCount(), 1);
    EXPECT_EQ(animal.psBackTrans->transform().GetChild(0)->gameObject().name(), "effects/back");
    ASSERT_EQ(animal.myTrailTrans->transform().childCount(), 1);
    EXPECT_EQ(animal.myTrailTrans->transform().GetChild(0)->gameObject().name(), "effects/trail");
    EXPECT_FALSE(accessories[0]->activeSelf());
    EXPECT_FALSE(accessories[1]->activeSelf());
    EXPECT_TRUE(accessories[2]->activeSelf());
}

TEST_F(SkinTest, ASkinWithoutAMeshLeavesTheAnimalAsTheSceneMadeIt) {
    auto skin = std::make_shared<shop::SOPlayer>();
    // Material and back effect are supplied on purpose. The missing mesh has to hold back the
    // whole outfit, not just the mesh, or the animal would wear half a skin.
    skin->myMaterial = std::make_shared<eng::Material>();
    skin->gopsBack = Prototype("effects/back");
    PlayerControl& animal = Dress(skin, 1);
    EXPECT_EQ(animal.myMesh->mesh, oldMesh);
    EXPECT_EQ(animal.myMeshRenderer->material, oldMaterial);
    EXPECT_EQ(animal.psBackTrans->transform().childCount(), 0);
    EXPECT_FALSE(accessories[1]->activeSelf());
}

TEST_F(SkinTest, ASavedSkinPastTheAccessoryListShowsNone) {
    auto skin = std::make_shared<shop::SOPlayer>();
    skin->myMesh = std::make_shared<eng::Mesh>();
    // The list has three entries, 0 to 2, so 7 finds no accessory, yet the mesh still has to be
    // put on.
    PlayerControl& animal = Dress(skin, 7);
    EXPECT_EQ(animal.myMesh->mesh, skin->myMesh);
    for (eng::GameObject* accessory : accessories) EXPECT_FALSE(accessory->activeSelf());
}

// Brings an animal into one of three states of motion between two walls, so that a single test can
// pause and resume each of them.
class PauseTest : public BoardTest {
protected:
    // The two moving states differ in their origin: a launch comes from a direct call and a slide
    // from a swipe. The resting state has a finished launch behind it, which the end of a pause
    // must not replay.
    enum class Motion { RestingAfterALaunch, Launched, SlidingAfterASwipe };

    PlayerControl& Start(Motion motion) {
        PlayerControl& animal = AddAnimal({0, 0, 0});
        AddBlock({-3, 0, 0});
        AddBlock({3, 0, 0});
        manager = &AddManager(1, 2);
        Enter();
        RunFrames(1);
        switch (motion) {
        case Motion::RestingAfterALaunch:
            animal.VelocityLeft();
            // The wall at x = -3 ends the launch. The limit of 500 makes the expectation fail,
            // rather than run on, if the animal never comes to rest.
            EXPECT_TRUE(runner.RunUntil([&] { return animal.myRb->velocity == eng::Vec3(0, 0, 0); }, 500));
            break;
        // No frame runs after the launch, so the pause meets a velocity that was set but has not
        // moved the animal yet.
        case Motion::Launched: animal.VelocityLeft(); break;
        case Motion::SlidingAfterASwipe:
            Swipe(eng::SwipeDirection::Right);
            // The swipe has to be read and turned into velocity before the pause can take it.
            RunFrames(2);
            break;
        }
        return animal;
    }
    static float X(PlayerControl& animal) { return animal.transform().position().x; }

    board::GameManager* manager = nullptr;
};

// Whatever was under way when the pause came, the pause holds the animal still and its end
// gives back exactly the motion it took: none for a standing animal.
TEST_F(PauseTest, TheEndOfAPauseGivesBackTheMotionThePauseTook) {
    // A launch goes left and the swipe right, so the signs differ and a motion given back in the
    // wrong direction would be noticed.
    struct Case {
        const char* what;
        Motion motion;
        float velocityX;
    } cases[] = {
        {"standing after a launch came to rest", Motion::RestingAfterALaunch, 0},
        {"launched", Motion::Launched, -10},
        {"sliding after a swipe", Motion::SlidingAfterASwipe, 10},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        PlayerControl& animal = Start(c.motion);
        manager->PauseGame(true);
        // The second call finds the velocity already at zero. Were it to store that as the motion
        // taken, the end of the pause would leave a moving animal standing.
        manager->PauseGame(true);
        EXPECT_EQ(animal.myRb->velocity, eng::Vec3(0, 0, 0)) << c.what;
        const float heldAt = X(animal);
        RunFrames(10);
        EXPECT_FLOAT_EQ(X(animal), heldAt) << c.what << ": moved during the pause";
        manager->PauseGame(false);
        EXPECT_NEAR(animal.myRb->velocity.x, c.velocityX, 1e-4) << c.what;
        // One more frame lets the animal's own driving run, which must neither stop the returned
        // motion nor set a standing animal going.
        RunFrames(1);
        EXPECT_NEAR(animal.myRb->velocity.x, c.velocityX, 1e-4) << c.what << ": the next frame";
    }
}

} // namespace
} // namespace test
