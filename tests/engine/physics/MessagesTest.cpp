// Which pairs of colliders hear which messages, who hears them, and in what order.
#include <functional>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

// One side of a pair. The name becomes part of the generated test name, so it must hold only
// letters, digits or underscores, and it must be distinct from the other kinds or two pairs would
// end up with the same test name.
struct Kind {
    Body body;
    bool trigger;
    const char* name;
};
// Static means no Rigidbody at all: Box adds one only for the other two bodies, and sets
// isKinematic on it for Kinematic.
constexpr Kind S{Body::Static, false, "S"}, K{Body::Kinematic, false, "K"}, D{Body::Dynamic, false, "D"};
constexpr Kind ST{Body::Static, true, "ST"}, KT{Body::Kinematic, true, "KT"}, DT{Body::Dynamic, true, "DT"};

struct MatrixCase {
    Kind a, b;
    char heard; // 'C' collision enter/exit, 'T' trigger enter/stay/exit, '-' nothing
};

class MessageMatrix : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

// Two overlapping boxes for two steps, then parted for a third.
TEST_P(MessageMatrix, PairHearsWhatTheMatrixSays) {
    // A spans x from -0.5 to 0.5 and B from 0 to 1, so they overlap by half a unit during the
    // first two steps.
    const MatrixCase c = GetParam();
    Box("A", Vec3(0, 0.5f, 0), c.a.body, c.a.trigger);
    eng::GameObject& b = Box("B", Vec3(0.5f, 0.5f, 0), c.b.body, c.b.trigger);
    Step();
    // Heard empties the log as it returns it, so each of the three logs holds the messages of a
    // single step.
    const Log entered = Heard();
    Step();
    const Log stayed = Heard();
    // At x = 5 B starts at 4.5, far clear of A's face at 0.5. It is moved through its transform
    // because a static B has no body to move.
    b.transform().SetPosition(Vec3(5, 0.5f, 0));
    Step();
    const Log left = Heard();

    // A's line stands first because A is created first and messages follow creation order. The
    // logs are compared as vectors, so a wrong order fails just as a missing message does.
    auto both = [](const std::string& message) { return Log{"A: " + message + " B", "B: " + message + " A"}; };
    switch (c.heard) {
    case 'C':
        EXPECT_EQ(entered, both("CollisionEnter"));
        // MessageLog overrides no stay handler for collisions, so the empty log shows that a
        // lasting collision does not send its enter again.
        EXPECT_EQ(stayed, Log{});
        EXPECT_EQ(left, both("CollisionExit"));
        break;
    case 'T':
        EXPECT_EQ(entered, both("TriggerEnter"));
        EXPECT_EQ(stayed, both("TriggerStay"));
        EXPECT_EQ(left, both("TriggerExit"));
        break;
    default:
        EXPECT_EQ(entered, Log{});
        EXPECT_EQ(stayed, Log{});
        EXPECT_EQ(left, Log{});
    }
}

// The six kinds make 6 * 7 / 2 = 21 unordered pairs, each listed once. The pattern: with a trigger
// in the pair, at least one side needs a Rigidbody, kinematic or dynamic, to give 'T'; without a
// trigger, at least one side must be dynamic to give 'C'. So K with K is silent, while K with KT
// is heard.
INSTANTIATE_TEST_SUITE_P(
    EveryPair, MessageMatrix,
    ::testing::Values(MatrixCase{S, S, '-'}, MatrixCase{S, D, 'C'}, MatrixCase{S, K, '-'}, MatrixCase{S, ST, '-'},
                      MatrixCase{S, DT, 'T'}, MatrixCase{S, KT, 'T'}, MatrixCase{D, D, 'C'}, MatrixCase{D, K, 'C'},
                      MatrixCase{D, ST, 'T'}, MatrixCase{D, DT, 'T'}, MatrixCase{D, KT, 'T'}, MatrixCase{K, K, '-'},
                      MatrixCase{K, ST, 'T'}, MatrixCase{K, DT, 'T'}, MatrixCase{K, KT, 'T'}, MatrixCase{ST, ST, '-'},
                      MatrixCase{ST, DT, 'T'}, MatrixCase{ST, KT, 'T'}, MatrixCase{DT, DT, 'T'},
                      MatrixCase{DT, KT, 'T'}, MatrixCase{KT, KT, 'T'}),
    [](const auto& info) { return std::string(info.param.a.name) + "_" + info.param.b.name; });

using Messages = PhysicsTest;

// A body's colliders on child objects: the child and the body object both hear, collisions name
// the other body's object, triggers the other collider's own object, and the body's own
// colliders never meet each other.
TEST_F(Messages, CompoundCollidersSpeakForTheirBody) {
    // The player has a body but no collider of its own. Hitbox and Sensor are built as Static,
    // which gives them no Rigidbody, so they belong to the player's body.
    eng::GameObject& player = engine.CreateObject("Player");
    player.AddComponent<eng::Rigidbody>();
    player.AddComponent<MessageLog>(log);
    Box("Hitbox", Vec3(0, 0.5f, 0), Body::Static, false, Vec3(1), &player.transform());
    // The sensor spans x from 0.35 to 0.85. It overlaps the wall, which starts at 0.5, but also
    // the hitbox, which ends there; the expected log has no line between those two.
    Box("Sensor", Vec3(0.6f, 0.5f, 0), Body::Static, true, Vec3(0.5f), &player.transform());
    Box("Wall", Vec3(1, 0.5f, 0));
    Step();
    // Receivers come in collider creation order: Hitbox, Sensor, Wall. For each of the first two
    // the collider's object hears before the body's object. The wall hears of "Player" from the
    // collision but of "Sensor" from the trigger.
    EXPECT_EQ(Heard(), (Log{"Hitbox: CollisionEnter Wall", "Player: CollisionEnter Wall", "Sensor: TriggerEnter Wall",
                            "Player: TriggerEnter Wall", "Wall: CollisionEnter Player", "Wall: TriggerEnter Sensor"}));
    EXPECT_EQ(BoxOf(*engine.Find("Sensor")).attachedRigidbody(), &BodyOf(player));
}

TEST_F(Messages, ChildBodyStartsItsOwnCompound) {
    eng::GameObject& parent = Box("Parent", Vec3(0, 0.5f, 0), Body::Dynamic);
    eng::GameObject& child = Box("Child", Vec3(0.5f, 0.5f, 0), Body::Dynamic, false, Vec3(1), &parent.transform());
    // Without a Rigidbody of its own the grandchild joins the nearest body above it, Child's. It
    // spans x from 0 to 1 and y from 0.5 to 1.5, so it overlaps Parent's box as well as Child's.
    Box("Grandchild", Vec3(0.5f, 1, 0), Body::Static, false, Vec3(1), &child.transform());
    Step();
    EXPECT_EQ(BoxOf(*engine.Find("Grandchild")).attachedRigidbody(), &BodyOf(child));
    // Two contacts with Parent give five lines. Parent hears twice, and both lines say Child
    // because a collision names the body's object. Child hears once for its own collider and once
    // more, after Grandchild, for Grandchild's. The overlap of Child with Grandchild is silent, as
    // both are in one body.
    EXPECT_EQ(Heard(), (Log{"Parent: CollisionEnter Child", "Parent: CollisionEnter Child", "Child: CollisionEnter Parent",
                            "Grandchild: CollisionEnter Parent", "Child: CollisionEnter Parent"}));
}

TEST_F(Messages, SwitchedOffBodyLeavesItsCollidersToTheBodyAbove) {
    eng::GameObject& outer = Box("Outer", Vec3(0, 0.5f, 0), Body::Kinematic);
    eng::GameObject& inner = Box("Inner", Vec3(3, 0.5f, 0), Body::Dynamic, false, Vec3(1), &outer.transform());
    BodyOf(inner).SetEnabled(false);
    // No step has run since the switch, so the owning body must already be right when it is asked
    // for.
    EXPECT_EQ(BoxOf(inner).attachedRigidbody(), &BodyOf(outer));
    BodyOf(outer).SetEnabled(false);
    EXPECT_EQ(BoxOf(inner).attachedRigidbody(), nullptr);
    // Outer is still switched off here, so Inner gets its own body back whatever the state of the
    // one above.
    BodyOf(inner).SetEnabled(true);
    EXPECT_EQ(BoxOf(inner).attachedRigidbody(), &BodyOf(inner));
}

TEST_F(Messages, CollisionCarriesTheOtherSideAndTheNormalTowardsTheReceiver) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    eng::GameObject& wall = Box("Wall", Vec3(1, 0.5f, 0));
    // The collision is copied out of the handler so that it can be examined after the step is
    // over.
    struct Keep : eng::Component {
        eng::Collision seen;
        void OnCollisionEnter(const eng::Collision& c) override { seen = c; }
    };
    const Keep& atMover = mover.AddComponent<Keep>();
    const Keep& atWall = wall.AddComponent<Keep>();
    Step();
    // The boxes share a face at x = 0.5. The wall has no Rigidbody, so the mover is told of a null
    // one. The two normals are opposite: the mover gets -x, pointing from the wall to itself, and
    // the wall gets +x.
    EXPECT_EQ(atMover.seen.collider, &BoxOf(wall));
    EXPECT_EQ(atMover.seen.rigidbody, nullptr);
    EXPECT_EQ(atMover.seen.normal, Vec3(-1, 0, 0));
    EXPECT_EQ(atWall.seen.gameObject, &mover);
    EXPECT_EQ(atWall.seen.rigidbody, &BodyOf(mover));
    EXPECT_EQ(atWall.seen.normal, Vec3(1, 0, 0));
}

TEST_F(Messages, DisabledComponentsHearToo) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    Box("Zone", Vec3(0, 0.5f, 0), Body::Static, true);
    // Only the logging component is switched off, not the collider, so the contact still exists
    // and the mover's own line shows that a disabled component was called.
    mover.GetComponent<MessageLog>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerEnter Zone", "Zone: TriggerEnter Mover"}));
}

TEST_F(Messages, AreRaisedInsideThePhysicsStep) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    Box("Zone", Vec3(0, 0.5f, 0), Body::Static, true);
    struct When : eng::Component {
        std::vector<bool> inStep;
        // The flag is sampled while the handler runs, since reading it after Step returns would
        // say nothing about the moment of the message. Comparing with a vector of one element also
        // requires exactly one enter.
        void OnTriggerEnter(eng::Collider&) override { inStep.push_back(eng::Time::inFixedStep()); }
    };
    const When& when = mover.AddComponent<When>();
    Step();
    EXPECT_EQ(when.inStep, std::vector<bool>{true});
}

// Touching counts for solids, a trigger needs a real overlap.
TEST_F(Messages, SolidsMeetWhenTouchingTriggersOnlyWhenOverlapping) {
    constexpr float Skin = eng::PhysicsWorld::ContactOffset;
    Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    // The faces are half of ContactOffset apart, which still counts as touching. Apart leaves a
    // gap of twice the offset on the other side and must stay silent.
    Box("Touching", Vec3(1 + Skin / 2, 0.5f, 0));
    Box("Apart", Vec3(-1 - 2 * Skin, 0.5f, 0));
    // This zone shares the face at z = 0.5 with the mover without any depth, so no message is
    // expected. ZoneOverlapping reaches twice the offset into the mover and is heard.
    Box("ZoneTouching", Vec3(0, 0.5f, 1), Body::Static, true);
    Box("ZoneOverlapping", Vec3(0, 0.5f, -1 + 2 * Skin), Body::Static, true);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: CollisionEnter Touching", "Mover: TriggerEnter ZoneOverlapping",
                            "Touching: CollisionEnter Mover", "ZoneOverlapping: TriggerEnter Mover"}));
}

struct SwitchCase {
    const char* name;
    std::function<void(eng::GameObject&)> off;
    std::function<void(eng::GameObject&)> on; // null when the collider is gone for good
};

class SwitchingOff : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

// Switched off while overlapping: no exit; switched on again while overlapping: an enter at the
// next step.
TEST_P(SwitchingOff, SendsNoExitAndSwitchingOnReportsEnter) {
    Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    eng::GameObject& zone = Box("Zone", Vec3(0.5f, 0.5f, 0), Body::Static, true);
    Step();
    // Drops the enter from the first step, so what is compared later comes from the switching
    // alone.
    Heard();
    GetParam().off(zone);
    // Two steps, so an exit that came one step late would be caught as well.
    Step(2);
    EXPECT_EQ(Heard(), Log{});
    // For the destroyed zone the reference is dangling by now, so the test must end before using
    // it again.
    if (!GetParam().on) return;
    GetParam().on(zone);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerEnter Zone", "Zone: TriggerEnter Mover"}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, SwitchingOff,
    ::testing::Values(
        SwitchCase{"Component", [](eng::GameObject& o) { o.GetComponent<eng::BoxCollider>()->SetEnabled(false); },
                   [](eng::GameObject& o) { o.GetComponent<eng::BoxCollider>()->SetEnabled(true); }},
        SwitchCase{"Object", [](eng::GameObject& o) { o.SetActive(false); },
                   [](eng::GameObject& o) { o.SetActive(true); }},
        // A frame without a physics step carries out the deferred destruction.
        SwitchCase{"Destroyed",
                   [](eng::GameObject& o) {
                       // These functions have no access to the fixture's engine member, so they
                       // reach the running engine through Engine::Get.
                       eng::Destroy(&o);
                       eng::Engine::Get().Frame(0);
                   },
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Messages, SwitchingOnWhatIsAlreadyOnChangesNothing) {
    Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    eng::GameObject& zone = Box("Zone", Vec3(0.5f, 0.5f, 0), Body::Static, true);
    Step();
    Heard();
    // Both calls set what already holds. If either restarted the contact, the next step would
    // report an enter in place of the stay.
    BoxOf(zone).SetEnabled(true);
    zone.SetActive(true);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerStay Zone", "Zone: TriggerStay Mover"}));
}

// A trigger flip ends the old contact silently and starts the new kind with an enter.
TEST_F(Messages, FlippingTriggerIsLikeSwitchingOffAndOn) {
    Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    eng::GameObject& enemy = Box("Enemy", Vec3(0.5f, 0.5f, 0), Body::Kinematic);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: CollisionEnter Enemy", "Enemy: CollisionEnter Mover"}));
    // The pair goes from a dynamic body against a kinematic solid to one against a kinematic
    // trigger, 'C' to 'T' in the matrix. The expected log has no CollisionExit.
    BoxOf(enemy).SetTrigger(true);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerEnter Enemy", "Enemy: TriggerEnter Mover"}));
    // Setting the same value again is not a flip, so the contact goes on with a stay.
    BoxOf(enemy).SetTrigger(true);
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerStay Enemy", "Enemy: TriggerStay Mover"}));
}

struct FlipCase {
    Kind partner;
    Log toKinematic, backToDynamic; // heard at the step after each flip of the mover
};

class FlippingKinematic : public PhysicsTest, public ::testing::WithParamInterface<FlipCase> {};

// A body flipped between dynamic and kinematic while touching: the pair now hears what the matrix
// says for its new kinds, with an exit when its collision ends and an enter when one starts.
TEST_P(FlippingKinematic, EndsOrStartsTheContactAsTheMatrixSays) {
    const FlipCase c = GetParam();
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    Box("Other", Vec3(0.5f, 0.5f, 0), c.partner.body, c.partner.trigger);
    Step();
    Heard();
    // The flag is written straight to the body with no other call, so the next step has to notice
    // the change itself.
    BodyOf(mover).isKinematic = true;
    Step();
    EXPECT_EQ(Heard(), c.toKinematic);
    BodyOf(mover).isKinematic = false;
    Step();
    EXPECT_EQ(Heard(), c.backToDynamic);
}

// For partners that are triggers: the pair is 'T' whether the mover is dynamic or kinematic, so
// the contact lasts through both flips.
const Log Stays{"Mover: TriggerStay Other", "Other: TriggerStay Mover"};

// Against S or K, a kinematic mover makes a silent pair, hence the exit and then a new enter.
// Against D the pair is 'C' both ways, so the collision simply lasts and both logs are empty.
INSTANTIATE_TEST_SUITE_P(
    Partners, FlippingKinematic,
    ::testing::Values(FlipCase{S, {"Mover: CollisionExit Other", "Other: CollisionExit Mover"},
                               {"Mover: CollisionEnter Other", "Other: CollisionEnter Mover"}},
                      FlipCase{K, {"Mover: CollisionExit Other", "Other: CollisionExit Mover"},
                               {"Mover: CollisionEnter Other", "Other: CollisionEnter Mover"}},
                      FlipCase{D, {}, {}}, FlipCase{ST, Stays, Stays}, FlipCase{KT, Stays, Stays}),
    [](const auto& info) { return std::string(info.param.partner.name); });

// A resize is seen at once and keeps a contact that still holds.
TEST_F(Messages, ResizingKeepsContactsThatStillHold) {
    Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    // The mover's face is at x = 0.5. The zone starts at 1 with size 1, at 0.25 with size 2.5 and
    // at 0 with size 3, so the sizes give in turn no contact, an enter and a stay. Back at size 1
    // it is clear again, and this time an exit is sent because the collider stayed on.
    eng::GameObject& zone = Box("Zone", Vec3(1.5f, 0.5f, 0), Body::Static, true);
    Step();
    EXPECT_EQ(Heard(), Log{});
    BoxOf(zone).SetSize(Vec3(2.5f, 1, 1));
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerEnter Zone", "Zone: TriggerEnter Mover"}));
    BoxOf(zone).SetSize(Vec3(3, 1, 1));
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerStay Zone", "Zone: TriggerStay Mover"}));
    BoxOf(zone).SetSize(Vec3(1, 1, 1));
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerExit Zone", "Zone: TriggerExit Mover"}));
}

struct OrderCase {
    const char* name;
    const char* switcher;   // whose enter handler switches a collider off, or null
    // Read only when switcher is set, and then it must name an existing object with a box.
    const char* switchedOff; // the object whose collider it switches off
    Log heard;
};

class DispatchOrder : public PhysicsTest, public ::testing::WithParamInterface<OrderCase> {};

// Messages go out by the receiving collider's creation order, whatever the positions; once a
// collider is switched off, the step's messages still queued for its other contacts are dropped,
// while the other side of a contact that one side has heard hears it too.
TEST_P(DispatchOrder, FollowsCreationAndDropsWhatWasSwitchedOff) {
    const OrderCase& c = GetParam();
    // First stands on the right and Second on the left, so sorting by x would give a different
    // order from creation. The mover is 7 wide, from -3.5 to 3.5, and overlaps both from the first
    // step.
    Box("First", Vec3(3, 0.5f, 0), Body::Static, true);
    Box("Second", Vec3(-3, 0.5f, 0), Body::Static, true);
    Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic, false, Vec3(7, 1, 1));
    struct SwitchOff : eng::Component {
        eng::Collider* target = nullptr;
        void OnTriggerEnter(eng::Collider&) override { target->SetEnabled(false); }
    };
    // The target must be set before the step, because the handler uses the pointer without
    // checking it for null.
    if (c.switcher)
        engine.Find(c.switcher)->AddComponent<SwitchOff>().target = &BoxOf(*engine.Find(c.switchedOff));
    Step();
    EXPECT_EQ(Heard(), c.heard);
}

// When First switches Mover off, First has already heard, so Mover still hears First, but both
// lines between Second and Mover are dropped. Switching Second off drops the same two lines, so
// the log is the same. When First switches itself off, its one contact is already under way and
// nothing else is queued for it, so all four lines remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchOrder,
    ::testing::Values(
        OrderCase{"NothingSwitchedOff", nullptr, nullptr,
                  {"First: TriggerEnter Mover", "Second: TriggerEnter Mover", "Mover: TriggerEnter First",
                   "Mover: TriggerEnter Second"}},
        OrderCase{"MoverSwitchedOffByFirst", "First", "Mover", {"First: TriggerEnter Mover", "Mover: TriggerEnter First"}},
        OrderCase{"SecondSwitchedOffByFirst", "First", "Second",
                  {"First: TriggerEnter Mover", "Mover: TriggerEnter First"}},
        OrderCase{"FirstSwitchedOffByItself", "First", "First",
                  {"First: TriggerEnter Mover", "Second: TriggerEnter Mover", "Mover: TriggerEnter First",
                   "Mover: TriggerEnter Second"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace physics_test
