// Portals: the animal's trip with its timings, the way out, swipes during the trip, the hunters'
// path, the hunter's own trip, and a portal that sends nowhere.
#include <vector>

#include "game/board/BoardTest.h"
#include "game/board/PlayerControl.h"
#include "game/board/TrailFollower.h"
#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanics/Portal.h"
#include "game/mechanics/PortalHunter.h"

namespace test {

// The hunter pack's face, noting every point it is given.
class PathNotes : public board::TrailFollower {
public:
    std::vector<eng::Vec3> points;
    // Makes this object the current follower, which is how points reach it without a link from the
    // test. It has to be in the scene before the level starts.
    void Start() override { current = this; }
    void AddPosBoresList(const eng::Vec3& nextPos) override { points.push_back(nextPos); }
    void ActiveAllBoris() override {}
};

// A hunter as a portal sees it.
class HunterNotes : public mechanics::PortalHunter {
public:
    // Records the portal positions it is told to remove; the first entry also marks the moment of
    // contact in the hunter's test.
    std::vector<eng::Vec3> removed;
    int switched = 0;
    void RemovePosPortal(const eng::Vec3& position) override { removed.push_back(position); }
    void SwitchPublicListPos() override { ++switched; }
};

MUD_COMPONENT(PathNotes) {}
MUD_COMPONENT(HunterNotes) {}

namespace {

using board::PlayerControl;
using eng::SwipeDirection;
using eng::Vec3;
using mechanics::Portal;

// The trip's steps are fractions of this base. For the animal the exit opens at T/3 = 1 s, the
// animal appears at 2T/3 = 2 s and the exit is solid again at 7T/9, about 2.33 s.
constexpr float T = 3; // the time base of every portal here: t = 1 s

// Tests add and pair their portals before calling Start, which enters the scene and runs its first
// frame.
class PortalTest : public BoardTest {
protected:
    PlayerControl& Start(const Vec3& animalAt) {
        PlayerControl& animal = AddAnimal(animalAt, 5, true);
        AddManager(3, 1);
        Enter();
        RunFrames(1);
        return animal;
    }

    // Runs until the animal has touched a portal (the frame its visual object goes).
    void RunUntilInside(PlayerControl& animal) {
        // The hidden persona is the sign of contact, and the moments in the tests count from here.
        // A failed ASSERT_TRUE leaves just this helper, so the calling test still runs on.
        ASSERT_TRUE(runner.RunUntil([&] { return !animal.persona->activeSelf(); }, 300));
    }

    static Vec3 At(const PlayerControl& animal) { return animal.transform().position(); }
};

TEST_F(PortalTest, TheTripKeepsItsTimings) {
    Portal& entry = AddPortal({3, 0, 0}, Portal::Direction::up, T);
    Portal& exit = AddPortal({8, 0, 5}, Portal::Direction::up, T);
    Pair(entry, exit);
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    RunUntilInside(animal);
    EXPECT_EQ(entry.myAnim->CurrentState(), "PortalEntrada");
    EXPECT_TRUE(animal.playerInAnim);
    EXPECT_TRUE(animal.playAnimChoque);
    EXPECT_FLOAT_EQ(entry.terceTimeRessurgePlayer, 1);

    // What should hold at one moment of the trip, for the animal and for the exit portal.
    struct Moment {
        float at; // seconds after the contact
        bool visible;
        bool exitSolid;
        const char* exitState;
    };
    // The rows stand 0.05 s before and after each step, so a step may fall a few frames off but
    // not move noticeably. They must stay in rising order, since the loop runs the time between
    // one row and the next.
    const Moment moments[] = {
        {0.95f, false, true, "Empty"},
        {1.05f, false, false, "PortalSaida"},
        {1.95f, false, false, "PortalSaida"},
        {2.05f, true, false, "PortalSaida"},
        {7 * T / 9 - 0.05f, true, false, "PortalSaida"},
        {7 * T / 9 + 0.05f, true, true, "PortalSaida"},
    };
    float now = 0;
    for (const Moment& m : moments) {
        // RunSeconds takes a span, not a point in time: from 0.95 to 1.05 it runs 0.1 s.
        RunSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(animal.persona->activeSelf(), m.visible);
        EXPECT_EQ(exit.myBx->enabled(), m.exitSolid);
        EXPECT_EQ(exit.myAnim->CurrentState(), m.exitState);
        EXPECT_TRUE(entry.myBx->enabled()) << "the entry's own collider is never touched";
    }
    EXPECT_GT(At(animal).z, 6) << "out of the exit point (8, 0, 6) and sliding up";
    EXPECT_NEAR(At(animal).x, 8, 1e-4);
}

// A direction for the exit portal and the velocity the animal should have on leaving it.
struct WayOut {
    Portal::Direction direction;
    Vec3 velocity;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in its output, in
// place of the raw bytes of the struct.
void PrintTo(const WayOut& w, std::ostream* out) { *out << "direction " << static_cast<int>(w.direction); }

class PortalWayOut : public PortalTest, public ::testing::WithParamInterface<WayOut> {};

// The entry faces left and the animal comes in moving up, so the expected velocity can come from
// neither unless the exit faces that way too.
TEST_P(PortalWayOut, TheAnimalLeavesThePartnerItsWayWhateverWayItCameIn) {
    Portal& entry = AddPortal({0, 0, 3}, Portal::Direction::left, T);
    Portal& exit = AddPortal({6, 0, 6}, GetParam().direction, T);
    Pair(entry, exit);
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Up);
    RunUntilInside(animal);
    // 2.1 s after contact, a tenth of a second after the animal appears, so it is already sliding
    // but has met nothing that could stop it.
    RunSeconds(2 * T / 3 + 0.1f);
    const Vec3 velocity = animal.myRb->velocity;
    EXPECT_NEAR(velocity.x, GetParam().velocity.x, 1e-3);
    EXPECT_NEAR(velocity.z, GetParam().velocity.z, 1e-3);
}

// Up and down are +z and -z, right and left are +x and -x, at 10 units a second.
INSTANTIATE_TEST_SUITE_P(Directions, PortalWayOut,
                         ::testing::Values(WayOut{Portal::Direction::up, {0, 0, 10}},
                                           WayOut{Portal::Direction::down, {0, 0, -10}},
                                           WayOut{Portal::Direction::right, {10, 0, 0}},
                                           WayOut{Portal::Direction::left, {-10, 0, 0}}));

TEST_F(PortalTest, SwipesDuringTheTripChangeNothingUntilTheNextWallStop) {
    Portal& entry = AddPortal({3, 0, 0}, Portal::Direction::up, T);
    Portal& exit = AddPortal({8, 0, 5}, Portal::Direction::up, T);
    Pair(entry, exit);
    AddBlock({8, 0, 9});
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    RunUntilInside(animal);
    Swipe(SwipeDirection::Left); // inside
    // Just past the 2 s at which the animal appears, so the next swipe comes while it is sliding
    // out.
    RunSeconds(2.02f);
    ASSERT_GT(animal.myRb->velocity.z, 0);
    Swipe(SwipeDirection::Right); // sliding out
    Settle();
    // The block at z = 9 stops the animal at z = 8. An x still at 8 shows that neither the swipe
    // inside the portal nor the one during the slide took effect, then or at the stop.
    EXPECT_TRUE(eng::SamePosition(At(animal), {8, 0, 8})) << At(animal).x << "," << At(animal).z;
    EXPECT_FALSE(animal.playerInAnim);
    // The same swipe that was ignored inside the portal now has to carry the animal more than one
    // cell to the left.
    Swipe(SwipeDirection::Left);
    RunSeconds(0.2f);
    EXPECT_LT(At(animal).x, 7) << "the wall stop gives the swipes back";
}

TEST_F(PortalTest, AnEntryPutsTheAnimalThenThePortalOnTheHuntersPath) {
    Portal& entry = AddPortal({3, 0, 0}, Portal::Direction::up, T);
    Portal& exit = AddPortal({8, 0, 5}, Portal::Direction::up, T);
    Pair(entry, exit);
    // Added before Start so that its own Start has made it the current follower by the time the
    // animal touches the portal.
    PathNotes& pack = Object("Pack").AddComponent<PathNotes>();
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    RunUntilInside(animal);
    // The order matters to followers: they go first to the place of contact and then on into the
    // portal's cell. The first point has a tolerance because contact falls on whichever physics
    // step the boxes meet in.
    ASSERT_EQ(pack.points.size(), 2u);
    EXPECT_NEAR(pack.points[0].x, 2, 0.15) << "where the animal touched the portal";
    EXPECT_TRUE(eng::SamePosition(pack.points[1], {3, 0, 0}));
}

TEST_F(PortalTest, AHunterGoesThroughOnItsOwnTimings) {
    Portal& entry = AddPortal({3, 0, 0}, Portal::Direction::up, T);
    Portal& exit = AddPortal({8, 0, 5}, Portal::Direction::up, T);
    Pair(entry, exit);
    eng::GameObject& hunter = Object("Hunter");
    hunter.SetTag("Hunter");
    hunter.transform().SetPosition({1, 0, 0});
    hunter.AddComponent<eng::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
    auto& body = hunter.AddComponent<eng::Rigidbody>();
    auto& notes = hunter.AddComponent<HunterNotes>();
    // The animal stands at z = 6, away from the hunter's line along z = 0, so it sets off neither
    // portal.
    Start({0, 0, 6});
    // Set after the level has started, so the hunter covers no ground during the first frame.
    body.velocity = {4, 0, 0};
    ASSERT_TRUE(runner.RunUntil([&] { return !notes.removed.empty(); }, 300));
    EXPECT_TRUE(eng::SamePosition(notes.removed.front(), {3, 0, 0}));
    EXPECT_EQ(entry.myAnim->CurrentState(), "PortalEntrada");
    RunSeconds(1.05f);
    EXPECT_FALSE(exit.myBx->enabled());
    EXPECT_EQ(exit.myAnim->CurrentState(), "PortalSaida");
    // Stopped before it is moved to the exit, so that its position there can be compared with the
    // exit point itself.
    body.velocity = {0, 0, 0};
    RunSeconds(1);
    EXPECT_TRUE(eng::SamePosition(hunter.transform().position(), {8, 0, 6}));
    EXPECT_EQ(notes.switched, 1);
    // The time is now 2.05 s after contact and this runs to 2.45 s. The exit is still open then,
    // though for the animal it would have been solid since about 2.33 s.
    RunSeconds(T / 6 - 0.1f);
    EXPECT_FALSE(exit.myBx->enabled());
    // Runs to 2.55 s, just past 5T/6 = 2.5 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(exit.myBx->enabled()) << "solid again 5T/6 after the contact";
}

// An exit-only portal is tagged "Wall": the animal stops against it as against a wall, and the portal,
// sending nowhere, takes nothing in.
TEST_F(PortalTest, APortalThatSendsNowhereTakesNothingIn) {
    // Never paired, so it has no partner to send to. The animal stops at x = 2, the cell before
    // it.
    AddPortal({3, 0, 0}, Portal::Direction::left, T, "Wall");
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    Settle();
    EXPECT_TRUE(eng::SamePosition(At(animal), {2, 0, 0}));
    EXPECT_TRUE(animal.persona->activeSelf());
    EXPECT_FALSE(animal.playerInAnim);
}

TEST_F(PortalTest, TheExitPointLiesOneCellOutThePortalsWay) {
    const struct {
        Portal::Direction direction;
        Vec3 exit;
    } cases[] = {{Portal::Direction::up, {5, 0, 6}},
                 {Portal::Direction::down, {5, 0, 4}},
                 {Portal::Direction::right, {6, 0, 5}},
                 {Portal::Direction::left, {4, 0, 5}}};
    std::vector<Portal*> portals;
    // The four portals share one cell and differ in direction alone. Nothing touches them, since
    // the animal stays at the origin.
    for (const auto& c : cases) portals.push_back(&AddPortal({5, 0, 5}, c.direction, T));
    Start({0, 0, 0});
    // The positions are in world space, so up from (5, 0, 5) gives (5, 0, 6). Portals and cases
    // were filled in the same order, and a failure prints the index of its case.
    for (size_t i = 0; i < portals.size(); ++i)
        EXPECT_TRUE(eng::SamePosition(portals[i]->transform().Find("Exit")->position(), cases[i].exit)) << i;
}

} // namespace
} // namespace test
