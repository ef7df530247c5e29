// Sticky boxes: the loop of waypoints and its rests, backing off, gluing on sticky faces, the
// safety release, and the box painting the mud it travels over.
#include <algorithm>
#include <vector>

#include "game/board/BoardTest.h"
#include "game/board/PlayerControl.h"
#include "game/board/Settled.h"
#include "game/board/SquareMudInGame.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanics/StickyBoxBehaviour.h"
#include "game/mechanics/StickyBoxHandler.h"
#include "game/mechanics/WaypointRoute.h"
#include "game/mechanics/StickyFaces.h"

namespace test {
namespace {

using board::PlayerControl;
using eng::SwipeDirection;
using eng::Vec3;
using mechanics::StickyBoxBehaviour;
using mechanics::StickyBoxHandler;

// The flags go in the order +x, -x, +z, -z, and those left out stay false: {true, false, false,
// true} makes +x and -z sticky, {false, true} only -x.
struct Sides {
    bool xPlus = false, xMinus = false, zPlus = false, zMinus = false;
};

// Tests add the box with AddBox, then blocks or mud, and call Start last, because it enters the
// scene and runs the first frame. The box's links, such as _handler and myAnim, are not set here
// and are read only after that.
class StickyBoxTest : public BoardTest {
protected:
    // A handler at the box's start, the box (tagged "Wall", kinematic, with one child of its own)
    // and one marker per further waypoint.
    StickyBoxBehaviour& AddBox(const Vec3& at, const std::vector<Vec3>& markers, Sides sides = {},
                               float idleTime = 1, float speed = 2) {
        eng::GameObject& holder = Object("StickyBox");
        holder.transform().SetPosition(at);
        holder.AddComponent<StickyBoxHandler>();
        eng::GameObject& box = Object("Box", &holder);
        box.SetTag("Wall");
        box.AddComponent<eng::BoxCollider>();
        box.AddComponent<eng::Rigidbody>().isKinematic = true;
        AddAnimator(box, {"touch", "bind"});
        Object("Look", &box);
        auto& behaviour = box.AddComponent<StickyBoxBehaviour>();
        behaviour.speed = speed;
        behaviour.idleTime = idleTime;
        behaviour.xPlus = sides.xPlus;
        behaviour.xMinus = sides.xMinus;
        behaviour.zPlus = sides.zPlus;
        behaviour.zMinus = sides.zMinus;
        behaviour.playerLayer = eng::LayerMask::Of({9});
        behaviour.wallsLayer = eng::LayerMask::Of({0});
        // Markers hang under the holder but take world positions, so a test can name plain board
        // cells wherever the holder stands.
        for (const Vec3& marker : markers) Object("Marker", &holder).transform().SetPosition(marker);
        return behaviour;
    }

    PlayerControl& Start(const Vec3& animalAt) {
        PlayerControl& animal = AddAnimal(animalAt, 5, true);
        manager = &AddManager(4, 1);
        Enter();
        RunFrames(1);
        return animal;
    }

    // Where the box rested, in order, over the given time (each stretch of rest once).
    std::vector<float> RestsAlongX(StickyBoxBehaviour& box, float seconds) {
        std::vector<float> rests;
        // Starting from false records a rest already under way at the call. After that only a
        // change from moving to resting counts, so a rest of 50 frames gives one entry.
        bool wasResting = false;
        for (int frame = 0; frame < static_cast<int>(seconds / runner.frameTime()); ++frame) {
            RunFrames(1);
            const bool resting = !box.canMove;
            if (resting && !wasResting) rests.push_back(box.transform().position().x);
            wasResting = resting;
        }
        return rests;
    }

    board::GameManager* manager = nullptr;
};

TEST_F(StickyBoxTest, TheHandlerHandsOutItsLoopOfWaypointsAndStepsBackOnRetreat) {
    // A rest of 1000 s does not run out during the test, so the box asks for no waypoint itself
    // and the index moves only through the calls below.
    StickyBoxBehaviour& box = AddBox({0, 0, 0}, {{2, 0, 0}, {4, 0, 0}, {4, 0, 3}}, {}, 1000);
    Start({0, 0, 6});
    StickyBoxHandler& handler = *box._handler;
    ASSERT_EQ(handler.positionsList, (std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 3}}));

    // nextPositionIndex names the waypoint to hand out next, so it already points one past the
    // target: after (4, 0, 3), index 3 of four, it wraps to 0.
    struct Step {
        const char* what;
        int indexBefore;
        Vec3 target;
        int indexAfter;
    };
    const Step steps[] = {
        {"first hand-out", 1, {2, 0, 0}, 2},
        {"second", 2, {4, 0, 0}, 3},
        {"third", 3, {4, 0, 3}, 0},
        {"round the loop to the start", 0, {0, 0, 0}, 1},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(handler.nextPositionIndex, step.indexBefore) << step.what;
        handler.ChangeNextPosition();
        EXPECT_EQ(box.nextPosition, step.target) << step.what;
        EXPECT_EQ(handler.nextPositionIndex, step.indexAfter) << step.what;
    }
    // Heading for L1 (index 2): one step back aims at L0, the next at L3, and L0 is handed out next.
    handler.ChangeNextPosition();
    // A retreat amounts to two steps back and one hand-out: from 2 to 0, which hands out L0 and
    // leaves 1; then from 1 to -1, wrapped to 3, which hands out L3 and leaves 0.
    handler.RetreatOnePosition();
    EXPECT_EQ(box.nextPosition, Vec3(0, 0, 0));
    EXPECT_EQ(handler.nextPositionIndex, 1);
    handler.RetreatOnePosition();
    EXPECT_EQ(box.nextPosition, Vec3(4, 0, 3));
    EXPECT_EQ(handler.nextPositionIndex, 0);
    handler.ChangeNextPosition();
    EXPECT_EQ(box.nextPosition, Vec3(0, 0, 0));

    handler.IndexPlus(0);
    // Taken as a plain subtraction, 1 - (-3) = 4 would wrap to 0, so the index staying at 1 shows
    // that the quantity was turned down.
    handler.IndexMinus(-3);
    EXPECT_EQ(handler.nextPositionIndex, 1) << "no steps for a quantity of zero or less";
}

TEST_F(StickyBoxTest, ABoxRestsAtEachWaypointAndTravelsTheLoopBackToItsStart) {
    StickyBoxBehaviour& box = AddBox({0, 0, 0}, {{2, 0, 0}, {4, 0, 0}}, {}, 1, 2);
    Start({0, 0, 6});

    RunSeconds(0.9f);
    EXPECT_FALSE(box.canMove) << "still resting";
    EXPECT_EQ(box.transform().position(), Vec3(0, 0, 0));
    RunSeconds(0.2f);
    EXPECT_TRUE(box.canMove);
    EXPECT_EQ(box.nextPosition, Vec3(2, 0, 0));
    // At 2 x 1.5 = 3 units a second the box has covered roughly 0.9 to 1.2 by the end of this,
    // well inside the bounds of 0.5 and 2.
    RunSeconds(0.3f);
    EXPECT_GT(box.transform().position().x, 0.5f) << "travels at speed x 1.5 units a second";
    EXPECT_LT(box.transform().position().x, 2.0f);

    const std::vector<float> rests = RestsAlongX(box, 12);
    // One loop takes 8 / 3 s of travel and three rests of 1 s, about 5.7 s, so 12 s hold at least
    // five rests. The box is on its way to x = 2 when counting starts, which puts 2 first.
    ASSERT_GE(rests.size(), 5u);
    EXPECT_EQ(std::vector<float>(rests.begin(), rests.begin() + 5), (std::vector<float>{2, 4, 0, 2, 4}));
}

// A level's drawing names the cells of the loop; the route puts the markers there.
TEST_F(StickyBoxTest, ARouteOfCellsBecomesTheLoopOfWaypoints) {
    StickyBoxBehaviour& box = AddBox({1, 0, 1}, {});
    // The route sits on the holder and is in place before Start; the box's own start still comes
    // first in the list, ahead of the route's cells.
    auto& route = box.transform().parent()->gameObject().AddComponent<mechanics::WaypointRoute>();
    route.waypoints = {&AddBlock({4, 0, 1}, "Untagged", "Floor"), &AddBlock({4, 0, 3}, "Untagged", "Floor")};
    Start({6, 0, 6});
    EXPECT_EQ(box._handler->positionsList, (std::vector<Vec3>{{1, 0, 1}, {4, 0, 1}, {4, 0, 3}}));
}

TEST_F(StickyBoxTest, TheLookShowsGlueOnTheStickyFacesOnly) {
    StickyBoxBehaviour& box = AddBox({1, 0, 1}, {{3, 0, 1}}, {true, false, false, true});
    eng::GameObject& look = box.transform().GetChild(0)->gameObject();
    auto& faces = look.AddComponent<mechanics::StickyFaces>();
    // Same order as in Sides, so the {true, false, false, true} above should leave the first and
    // last face showing.
    eng::GameObject* face[] = {&Object("XPlus", &look), &Object("XMinus", &look), &Object("ZPlus", &look),
                               &Object("ZMinus", &look)};
    faces.xPlusFace = face[0];
    faces.xMinusFace = face[1];
    faces.zPlusFace = face[2];
    faces.zMinusFace = face[3];
    Start({6, 0, 6});
    EXPECT_TRUE(face[0]->activeSelf());
    EXPECT_FALSE(face[1]->activeSelf());
    EXPECT_FALSE(face[2]->activeSelf());
    EXPECT_TRUE(face[3]->activeSelf());
}

// Before its first waypoint the box has no direction: the world's origin is not one.
TEST_F(StickyBoxTest, ABoxLooksNowhereBeforeItsFirstWaypoint) {
    StickyBoxBehaviour& box = AddBox({3, 0, 0}, {{3, 0, 3}, {0, 0, 3}}, {false, true}, 0.5f);
    // Taking (0, 0, 0) as the target would point the box along -x, with the glued animal at x = 2
    // in front and this block right behind it at x = 1. That is the case that turns a box back,
    // and the retreat would upset the order of waypoints.
    AddBlock({1, 0, 0});
    PlayerControl& animal = Start({2, 0, 0});
    animal.AttachToStickyBox(box.transform(), {-1, 0, 0});
    RunSeconds(0.6f);
    EXPECT_EQ(box.nextPosition, Vec3(3, 0, 3)) << "the first rest hands out the first marker";
}

TEST_F(StickyBoxTest, ABoxWithoutMarkersStaysWhereItIs) {
    StickyBoxBehaviour& box = AddBox({1, 0, 1}, {}, {}, 0.5f);
    Start({5, 0, 5});
    RunSeconds(3);
    EXPECT_EQ(box.transform().position(), Vec3(1, 0, 1));
}

TEST_F(StickyBoxTest, TheFreeAnimalInItsWayTurnsTheBoxBackToTheWaypointItCameFrom) {
    StickyBoxBehaviour& box = AddBox({0, 0, 0}, {{4, 0, 0}}, {}, 0.5f, 2);
    PlayerControl& animal = Start({3, 0, 0});

    float farthest = 0;
    bool backAtStart = false;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, box.transform().position().x);
        // The box also stands at the start before it first sets off; farthest > 0 keeps that rest
        // from counting as the return.
        if (farthest > 0 && box.transform().position() == Vec3(0, 0, 0)) backAtStart = true;
    }
    EXPECT_EQ(farthest, 2.0f) << "stops on the cell before the animal";
    EXPECT_TRUE(backAtStart);
    EXPECT_EQ(animal.transform().position(), Vec3(3, 0, 0)) << "the box never pushes the animal";
}

// A glued animal in front of the box would be squeezed against a wall two units ahead; glued on a
// side face it is carried past.
struct GluedCase {
    const char* face;
    Vec3 side;
    bool reachesMarker;
};

class GluedAnimalTest : public StickyBoxTest, public testing::WithParamInterface<GluedCase> {};

TEST_P(GluedAnimalTest, AWallAheadOfTheGluedAnimalTurnsTheBoxBackOnlyWhenTheAnimalIsInFront) {
    StickyBoxBehaviour& box = AddBox({0, 0, 0}, {{2, 0, 0}}, {true, false, true, false}, 0.2f, 2);
    // At the marker x = 2 an animal on the front face would be at x = 3, in this block's cell. On
    // the +z face it rides along z = 1 and passes the block.
    AddBlock({3, 0, 0});
    PlayerControl& animal = Start(GetParam().side);
    animal.AttachToStickyBox(box.transform(), GetParam().side);
    bool reached = false;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1);
        reached = reached || box.transform().position() == Vec3(2, 0, 0);
    }
    EXPECT_EQ(reached, GetParam().reachesMarker);
    EXPECT_EQ(animal.transform().parent(), &box.transform()) << "still glued";
}

// The face doubles as the test's name suffix, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faces, GluedAnimalTest,
                         testing::Values(GluedCase{"front", {1, 0, 0}, false}, GluedCase{"side", {0, 0, 1}, true}),
                         [](const auto& info) { return std::string(info.param.face); });

// The animal slides into a resting box at (3, 0, 0) from the given start.
struct GlueCase {
    const char* name;
    Vec3 start;
    SwipeDirection swipe;
    Sides sides;
    bool glued;
    Vec3 stop;
};

class GluingTest : public StickyBoxTest, public testing::WithParamInterface<GlueCase> {};

TEST_P(GluingTest, OnlyAHeadOnHitOnAStickyFaceGluesTheAnimalThere) {
    const GlueCase& c = GetParam();
    // The long rest keeps the box at x = 3 while the animal slides. With or without glue it stops
    // on the cell next to the box, so the parent and the animator's state tell the two outcomes
    // apart.
    StickyBoxBehaviour& box = AddBox({3, 0, 0}, {{3, 0, 5}}, c.sides, 1000);
    PlayerControl& animal = Start(c.start);
    Swipe(c.swipe);
    Settle();
    RunFrames(5);
    EXPECT_EQ(animal.transform().parent() == &box.transform(), c.glued);
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), c.stop))
        << animal.transform().position().x << "," << animal.transform().position().z;
    EXPECT_EQ(box.myAnim->CurrentState(), c.glued ? "touch" : "Empty");
}

// The last two cases have glue on a side or opposite face, not on the one the animal hits, and
// expect it to stop there unglued.
INSTANTIATE_TEST_SUITE_P(
    Faces, GluingTest,
    testing::Values(GlueCase{"EastFaceFromTheEast", {6, 0, 0}, SwipeDirection::Left, {true, false, false, false}, true, {4, 0, 0}},
                    GlueCase{"WestFaceFromTheWest", {0, 0, 0}, SwipeDirection::Right, {false, true, false, false}, true, {2, 0, 0}},
                    GlueCase{"NorthFaceFromTheNorth", {3, 0, 3}, SwipeDirection::Down, {false, false, true, false}, true, {3, 0, 1}},
                    GlueCase{"SouthFaceFromTheSouth", {3, 0, -3}, SwipeDirection::Up, {false, false, false, true}, true, {3, 0, -1}},
                    GlueCase{"EastFaceNotSticky", {6, 0, 0}, SwipeDirection::Left, {false, false, true, false}, false, {4, 0, 0}},
                    GlueCase{"WestFaceStickyOnlyEast", {0, 0, 0}, SwipeDirection::Right, {true, false, false, false}, false, {2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A script's next swipe waits for the box to bring the glued animal to the box's next stop.
TEST_F(StickyBoxTest, AGluedAnimalRidesToTheBoxsNextStopBeforeAScriptGoesOn) {
    StickyBoxBehaviour& box = AddBox({3, 0, 0}, {{3, 0, 3}}, {false, true}, 0.5f);
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    ASSERT_TRUE(runner.RunUntil([&] { return animal.transform().parent() != nullptr; }, 100));
    RunFrames(2);
    // Being glued is not enough to count as standing: the animal hangs on the box, but the box has
    // yet to carry it from z = 0 to z = 3.
    EXPECT_FALSE(board::Standing());
    ASSERT_TRUE(runner.RunUntil(board::Standing, 500));
    EXPECT_EQ(box.transform().position(), Vec3(3, 0, 3));
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {2, 0, 3}));
    EXPECT_EQ(animal.transform().parent(), &box.transform()) << "still glued, for the player to swipe off";
}

TEST_F(StickyBoxTest, AGluedAnimalThatComesLooseIsLetGoOnTheGrid) {
    StickyBoxBehaviour& box = AddBox({3, 0, 0}, {{3, 0, 5}}, {true}, 1000);
    PlayerControl& animal = Start({4, 0, 0});
    animal.AttachToStickyBox(box.transform(), {1, 0, 0});
    RunFrames(2);
    ASSERT_EQ(animal.transform().parent(), &box.transform());
    EXPECT_NEAR(box.playerDistance, 1, 1e-4);

    // The distance kept at gluing was 1; this offset is sqrt(2.25 + 0.09), about 1.53, away. In
    // the world it is (4.5, 0, 0.3), which the release rounds to (4, 0, 0).
    animal.transform().SetLocalPosition({1.5f, 0, 0.3f});
    RunFrames(1);
    EXPECT_EQ(animal.transform().parent(), nullptr);
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {4, 0, 0})) << "4.5 rounds to the even 4";
}

TEST_F(StickyBoxTest, APausedBoxStandsStillWhileItsRestRunsOut) {
    StickyBoxBehaviour& box = AddBox({0, 0, 0}, {{3, 0, 0}}, {}, 1);
    Start({0, 0, 6});
    manager->pauseGame = true;
    RunSeconds(2);
    EXPECT_TRUE(box.canMove) << "the rest timer counts through the pause";
    EXPECT_EQ(box.nextPosition, Vec3(3, 0, 0));
    EXPECT_EQ(box.transform().position(), Vec3(0, 0, 0));
    manager->pauseGame = false;
    // Three units at 3 units a second take 1 s, and the rest at the marker then holds the box
    // there until the check.
    RunSeconds(2);
    EXPECT_EQ(box.transform().position(), Vec3(3, 0, 0));
}

TEST_F(StickyBoxTest, TheBoxPaintsTheMudItTravelsOver) {
    AddBox({0, 0, 0}, {{3, 0, 0}}, {}, 0.2f);
    std::vector<board::SquareMudInGame*> squares;
    for (int x = 0; x <= 3; ++x) squares.push_back(&AddMud({static_cast<float>(x), 0, 0}));
    board::SquareMudInGame& aside = AddMud({2, 0, 1});
    // The animal starts on row 6, away from the mud, so only the box can have painted it.
    Start({0, 0, 6});
    RunSeconds(2);
    for (board::SquareMudInGame* square : squares) EXPECT_FALSE(square->active) << square->transform().position().x;
    EXPECT_TRUE(aside.active) << "only the squares under its path";
}

} // namespace
} // namespace test
