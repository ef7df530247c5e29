// Hunters and their pack: the trail points they take, waking with the pack or by their own count,
// walking the path and chasing the animal when it runs out, the pause, portals (an empty path after
// a portal, a turn beside one), the kill, and a hunter whose content gives it no path.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/BoardTest.h"
#include "game/board/PlayerControl.h"
#include "game/hazards/BoresHunter.h"
#include "game/hazards/FatherBoresHunter.h"
#include "game/mechanics/Portal.h"

namespace test {
namespace {

using board::PlayerControl;
using eng::SwipeDirection;
using eng::Vec3;
using hazards::BoresHunter;
using hazards::FatherBoresHunter;

constexpr float Height = BoresHunter::WalkHeight;
constexpr float PortalTime = 0.9f; // how long the animal stays inside a portal

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class HunterTest : public BoardTest {
protected:
    // A hunter as the content makes one: tagged "Hunter", a narrow box, a body that starts
    // kinematic, and its first path points.
    BoresHunter& AddHunter(const Vec3& cell, const std::vector<Vec3>& path, float speed = 2) {
        eng::GameObject& object = Object("Hunter");
        object.SetTag("Hunter");
        object.transform().SetPosition({cell.x, Height, cell.z});
        auto& box = object.AddComponent<eng::BoxCollider>();
        box.SetSize({0.7f, 0.7f, 0.7f});
        object.AddComponent<eng::Rigidbody>().isKinematic = true;
        auto& hunter = object.AddComponent<BoresHunter>();
        for (const Vec3& at : path) {
            eng::GameObject& point = Object("Point");
            point.transform().SetPosition(at);
            hunter.begPos.emplace_back(&point);
        }
        hunter.speed = speed;
        return hunter;
    }

    FatherBoresHunter& AddPack(std::initializer_list<BoresHunter*> hunters, float timeActiveBoris = 1) {
        auto& pack = Object("Pack").AddComponent<FatherBoresHunter>();
        for (BoresHunter* hunter : hunters) pack.boresHunter.emplace_back(hunter);
        pack.timeActiveBoris = timeActiveBoris;
        return pack;
    }

    PlayerControl& Start(const Vec3& animalAt) {
        PlayerControl& animal = AddAnimal(animalAt, 5);
        manager = &AddManager(12, 1);
        Enter();
        RunFrames(1);
        return animal;
    }

    static Vec3 At(const eng::Component& c) { return c.transform().position(); }
    // Killed: the death froze the level without a win.
    static bool Dead(const PlayerControl& animal) { return board::GameManager::Frozen() && !animal.win; }

    board::GameManager* manager = nullptr;
};

// What the pack hands out: rounded points (halves to even) to the hunters that accept them, and a
// hunter wakes by itself when its count of accepted points reaches numberMove, its body unchanged.
TEST_F(HunterTest, TheTrailPointsAHunterTakesAndTheCountThatWakesIt) {
    struct Case {
        const char* what;
        bool activeAdd;
        int numberMove;
        std::vector<Vec3> handed;
        std::vector<Vec3> taken;
        bool awake;
    } cases[] = {
        {"rounded per component", true, 5, {{3.4f, 0.5f, 7.6f}}, {{3, 0, 8}}, false},
        {"halves go to the even neighbour", true, 5, {{2.5f, 0.5f, 4.5f}}, {{2, 0, 4}}, false},
        {"awake at the count", true, 2, {{1, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, true},
        {"not yet at the count", true, 3, {{1, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, false},
        {"refusing points", false, 3, {{1, 0, 0}}, {}, false},
        {"refusing, and the count already met", false, 0, {{1, 0, 0}}, {}, true},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        BoresHunter& first = AddHunter({9, 0, 9}, {{8, 0, 9}});
        BoresHunter& second = AddHunter({9, 0, 0}, {{8, 0, 0}});
        for (BoresHunter* h : {&first, &second}) {
            h->activeAdd = c.activeAdd;
            h->numberMove = c.numberMove;
        }
        FatherBoresHunter& pack = AddPack({&first, &second});
        Start({0, 0, 0});
        for (const Vec3& point : c.handed) pack.AddPosBoresList(point);
        for (BoresHunter* h : {&first, &second}) {
            const std::vector<Vec3> taken(h->listPosTrans.begin() + 1, h->listPosTrans.end());
            EXPECT_EQ(taken, c.taken) << c.what;
            EXPECT_EQ(h->intActive, static_cast<int>(c.taken.size())) << c.what;
            EXPECT_EQ(h->active, c.awake) << c.what;
        }
        RunSeconds(0.6f);
        EXPECT_TRUE(first.myRB->isKinematic) << c.what << ": waking by count leaves the body kinematic";
    }
}

// The first wall stop starts the howl; the hunters walk timeActiveBoris later and feel contacts
// half a second after that.
TEST_F(HunterTest, ThePackWakesItsHuntersAfterTheHowlDelayAndTheirBodiesHalfASecondLater) {
    BoresHunter& hunter = AddHunter({0, 0, 6}, {{5, 0, 6}});
    AddPack({&hunter}, 1);
    AddBlock({4, 0, 0});
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    ASSERT_TRUE(runner.RunUntil([&] { return animal.firstChock; }, 300));

    struct Moment {
        float at; // seconds after the stop
        bool walking;
        bool kinematic;
    } moments[] = {{0.95f, false, true}, {1.05f, true, true}, {1.45f, true, true}, {1.55f, true, false}};
    float now = 0;
    for (const Moment& m : moments) {
        RunSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(hunter.active, m.walking) << m.at;
        EXPECT_EQ(hunter.myRB->isKinematic, m.kinematic) << m.at;
    }
    EXPECT_GT(At(hunter).x, 0.5f) << "awake but not walking";
    EXPECT_TRUE(eng::SamePosition(hunter.listPosTrans.back(), {3, 0, 0})) << "the stop was not handed on";
}

TEST_F(HunterTest, AHunterWalksItsPathPointByPointThenHeadsForTheAnimal) {
    BoresHunter& hunter = AddHunter({0, 0, 0}, {{2, 0, 0}, {2, 0, 2}}, 2);
    PlayerControl& animal = Start({6, 0, 5});
    hunter.ActiveBoris();
    RunSeconds(1.02f);
    EXPECT_TRUE(Near(At(hunter), {2, Height, 0}, 0.05f));
    RunSeconds(1);
    EXPECT_TRUE(Near(At(hunter), {2, Height, 2}, 0.05f));
    RunSeconds(0.5f);
    // Out of points: straight at where the animal stood when the hunter arrived, facing it.
    const Vec3 way = glm::normalize(Vec3(4, 0, 3));
    EXPECT_TRUE(Near(At(hunter), Vec3(2, Height, 2) + way * 0.96f, 0.1f));
    EXPECT_TRUE(Near(hunter.transform().forward(), way, 0.02f));
    EXPECT_FALSE(Dead(animal));
    ASSERT_TRUE(runner.RunUntil([&] { return Dead(animal); }, 300)) << "the hunter reached the animal alive";
    EXPECT_NEAR(At(hunter).y, Height, 1e-4) << "a hunter walks at its own height";
}

// Standing on its only point, a hunter takes the animal's position as its next point and turns
// towards it on the following frame, by at most 25 radians a second.
TEST_F(HunterTest, AHunterOnItsLastPointTakesTheAnimalsPlaceAndTurnsAFrameLater) {
    BoresHunter& hunter = AddHunter({0, 0, 0}, {{0, 0, 0}});
    Start({0, 0, 5});
    hunter.transform().SetEulerAngles({0, 90, 0}); // facing +x, the animal lies along +z
    hunter.active = true;
    const Vec3 facing = hunter.transform().forward();
    RunFrames(1);
    ASSERT_EQ(hunter.listPosTrans.size(), 1u) << "the point it stood on was not dropped";
    EXPECT_TRUE(Near(hunter.listPosTrans[0], {0, 0, 5}));
    EXPECT_TRUE(Near(hunter.nextPosBores, {0, 0, 5}));
    const float turned = std::acos(glm::clamp(glm::dot(facing, hunter.transform().forward()), -1.0f, 1.0f));
    EXPECT_NEAR(turned, 25 * runner.frameTime(), 1e-3);
}

TEST_F(HunterTest, PausedOrOverTheHunterStandsStillButKeepsItsPathBookkept) {
    struct Case {
        const char* what;
        bool pause;
        bool over;
    } cases[] = {{"paused", true, false}, {"over", false, true}};
    for (const Case& c : cases) {
        engine().UnloadScene();
        BoresHunter& hunter = AddHunter({0, 0, 0}, {{0, 0, 0}, {4, 0, 0}});
        Start({0, 0, 6});
        hunter.ActiveBoris();
        manager->pauseGame = c.pause;
        manager->endGame = c.over;
        const eng::Quat facing = hunter.transform().rotation();
        RunSeconds(1);
        EXPECT_TRUE(Near(At(hunter), {0, Height, 0})) << c.what;
        EXPECT_EQ(hunter.transform().rotation(), facing) << c.what;
        EXPECT_TRUE(Near(hunter.nextPosBores, {4, 0, 0})) << c.what << ": the point it stood on was kept";
        manager->pauseGame = manager->endGame = false;
        RunSeconds(0.5f);
        EXPECT_TRUE(Near(At(hunter), {1, Height, 0}, 0.05f)) << c.what << ": it did not walk on";
    }
}

// A portal drops the hunter's first point when it lies on the portal's cell (x and z rounded,
// halves to even), and only then.
TEST_F(HunterTest, APortalDropsTheFirstPointOnlyWhenItLiesOnThePortalsCell) {
    struct Case {
        Vec3 first;
        Vec3 portal;
        bool dropped;
    } cases[] = {
        {{3, 0, 0}, {3, 0, 0}, true},
        {{2.5f, 0, 1}, {2.4f, 0, 0.6f}, true},
        {{3.5f, 0, 0}, {3, 0, 0}, false},
        {{3, 0, 1}, {3, 0, 0}, false},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        BoresHunter& hunter = AddHunter({9, 0, 9}, {c.first, {7, 0, 7}});
        Start({0, 0, 0});
        hunter.RemovePosPortal(c.portal);
        EXPECT_EQ(hunter.listPosTrans.size(), c.dropped ? 1u : 2u) << c.first.x << " " << c.first.z;
        EXPECT_TRUE(Near(hunter.nextPosBores, c.first)) << "the point walked to is not changed";
    }
}

// A portal that takes a hunter's last point leaves it no path: it never reads one that is not
// there, and heads for the animal as a path that runs out does.
TEST_F(HunterTest, APathEmptiedByAPortalIsRefilledWithTheAnimalsPlace) {
    BoresHunter& hunter = AddHunter({0, 0, 0}, {{3, 0, 0}});
    PlayerControl& animal = Start({0, 0, 5});
    hunter.active = true;
    hunter.RemovePosPortal({3, 0, 0});
    ASSERT_TRUE(hunter.listPosTrans.empty());
    RunFrames(1);
    ASSERT_EQ(hunter.listPosTrans.size(), 1u);
    EXPECT_TRUE(Near(hunter.listPosTrans[0], At(animal)));
    EXPECT_TRUE(Near(hunter.nextPosBores, At(animal)));
    hunter.SwitchPublicListPos(); // the teleport's advance, with one point left
    EXPECT_TRUE(Near(hunter.nextPosBores, At(animal)));
    RunSeconds(0.5f);
    EXPECT_GT(At(hunter).z, 0.9f) << "not heading for the animal";
}

// Through a real pair of portals: the hunter walks into the entry, comes out of the partner and
// walks on to the point the trail holds after the portal.
TEST_F(HunterTest, AHunterThroughAPortalKeepsFollowingTheTrail) {
    using Direction = mechanics::Portal::Direction;
    mechanics::Portal& entry = AddPortal({3, 0, 0}, Direction::right, PortalTime);
    mechanics::Portal& exit = AddPortal({3, 0, 6}, Direction::right, PortalTime);
    Pair(entry, exit);
    // The trail as a portal trip leaves it: the stop before the portal, the portal, the stop after.
    BoresHunter& hunter = AddHunter({0, 0, 0}, {{2, 0, 0}, {3, 0, 0}, {7, 0, 6}}, 2);
    Start({7, 0, 3});
    hunter.ActiveBoris();
    ASSERT_TRUE(runner.RunUntil([&] { return At(hunter).z > 5; }, 300)) << "the hunter was not taken through";
    EXPECT_TRUE(Near(At(hunter), {4, Height, 6}, 0.1f)) << "not put down at the partner's exit";
    EXPECT_TRUE(Near(hunter.nextPosBores, {7, 0, 6})) << "the point after the portal was skipped";
    EXPECT_TRUE(runner.RunUntil([&] { return At(hunter).x > 6.99f; }, 120));
    EXPECT_NEAR(At(hunter).z, 6, 0.01f) << "left the trail after the portal";
}

// A hunter beside a portal that turns away from it keeps its narrow box clear of the portal: no
// trip, and its path is left alone.
TEST_F(HunterTest, AHunterTurningBesideAPortalIsNotTakenIn) {
    using Direction = mechanics::Portal::Direction;
    mechanics::Portal& entry = AddPortal({3, 0, 0}, Direction::up, PortalTime);
    mechanics::Portal& exit = AddPortal({8, 0, 8}, Direction::up, PortalTime);
    Pair(entry, exit);
    BoresHunter& hunter = AddHunter({2, 0, 0}, {{2, 0, 0}, {2, 0, 4}}, 1);
    Start({6, 0, 4});
    hunter.myRB->isKinematic = false;
    hunter.transform().SetEulerAngles({0, 90, 0}); // facing the portal
    hunter.active = true;
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(hunter.transform().forward(), {0, 0, 1}, 0.01f)) << "the turn did not end";
    EXPECT_EQ(entry.myAnim->CurrentState(), "Empty") << "the portal took the hunter in";
    EXPECT_NEAR(At(hunter).x, 2, 1e-3);
    EXPECT_GT(At(hunter).z, 0.2f);
    EXPECT_LT(At(hunter).z, 1);
}

TEST_F(HunterTest, TouchingAHunterKillsTheAnimal) {
    struct Case {
        const char* what;
        Vec3 hunterAt;
        bool hunterWalks;
        bool swipe;
    } cases[] = {
        {"sliding into a sleeping hunter", {4, 0, 0}, false, true},
        {"caught standing by a walking one", {0, 0, 4}, true, false},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        BoresHunter& hunter = AddHunter(c.hunterAt, {c.hunterAt});
        AddBlock({8, 0, 0});
        PlayerControl& animal = Start({0, 0, 0});
        if (c.hunterWalks) hunter.ActiveBoris();
        if (c.swipe) Swipe(SwipeDirection::Right);
        EXPECT_TRUE(runner.RunUntil([&] { return Dead(animal); }, 300)) << c.what;
        EXPECT_LT(glm::length(At(animal) - Vec3(At(hunter).x, 0, At(hunter).z)), 0.85f) << c.what;
    }
}

TEST_F(HunterTest, AHunterWithoutAPathSaysSoAndHeadsForTheAnimal) {
    BoresHunter& hunter = AddHunter({0, 0, 0}, {});
    PlayerControl& animal = Start({0, 0, 3});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BoresHunter on 'Hunter' has no path"));
    hunter.ActiveBoris();
    EXPECT_TRUE(runner.RunUntil([&] { return Dead(animal); }, 300));
}

TEST(HunterContent, AHunterWithAnEmptyPathDoesNotLoad) {
    TempDir dir;
    TempDir::WriteFile(dir / "scene.json",
                       R"({"objects": [{"name": "Wolf", "components": {"BoresHunter": {"begPos": []}}}]})");
    eng::Engine engine;
    try {
        static_cast<void>(eng::SceneLoader::LoadScene(engine, dir.Path(), "scene"));
        ADD_FAILURE() << "a hunter without a path loaded";
    } catch (const eng::LoadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Wolf"), std::string::npos) << message;
        EXPECT_NE(message.find("BoresHunter.begPos"), std::string::npos) << message;
        EXPECT_NE(message.find("at least one point"), std::string::npos) << message;
    }
}

} // namespace
} // namespace test
