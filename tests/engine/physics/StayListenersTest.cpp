// Trigger stays go only to pairs where some component listens for them, and a listener that joins
// later, or a collider that moves under another body, hears them from the next step on.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

class StayCounter final : public eng::Component {
public:
    void OnTriggerStay(eng::Collider&) override { ++stays; }
    int stays = 0;
};

// Hears nothing; it gives the mover as many components as "Other" has.
class Quiet final : public eng::Component {};

} // namespace

// Registered, so that the engine knows which hooks it has; the engine's own collider and body
// have no stay hook.
MUD_COMPONENT_NAMED(StayCounter, "PhysicsTestStayCounter") {}
MUD_COMPONENT_NAMED(Quiet, "PhysicsTestQuiet") {}

namespace physics_test {
namespace {

struct JoinCase {
    const char* name;
    const char* listener; // the object that gains the listener after two steps of overlap
    bool moveUnder;       // the collider then moves under the body of "Other"
};

class StayListenerJoins : public PhysicsTest, public ::testing::WithParamInterface<JoinCase> {
protected:
    eng::GameObject& Object(const std::string& name, const Vec3& position, eng::Transform* parent = nullptr) {
        eng::GameObject& object = engine.CreateObject(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
};

// "Zone" is a still trigger; "Shell" is the collider of the body "Mover" (a child of it), lying
// half inside the zone; "Other" is a second body with a listener of its own from the start and as
// many components as "Mover".
TEST_P(StayListenerJoins, HearsStaysFromTheNextStep) {
    const JoinCase c = GetParam();
    eng::GameObject& zone = Object("Zone", Vec3(0.5f, 0.5f, 0));
    zone.AddComponent<eng::BoxCollider>().SetTrigger(true);
    eng::GameObject& mover = Object("Mover", Vec3(0, 0.5f, 0));
    mover.AddComponent<eng::Rigidbody>();
    mover.AddComponent<Quiet>();
    eng::GameObject& shell = Object("Shell", Vec3(0, 0.5f, 0), &mover.transform());
    shell.AddComponent<eng::BoxCollider>();
    eng::GameObject& other = Object("Other", Vec3(0, 0.5f, 0));
    other.AddComponent<eng::Rigidbody>();
    StayCounter& otherCounter = other.AddComponent<StayCounter>();
    Step(2);
    EXPECT_EQ(otherCounter.stays, 0);

    StayCounter* counter = &otherCounter;
    if (c.listener) counter = &engine.Find(c.listener)->AddComponent<StayCounter>();
    if (c.moveUnder) shell.transform().SetParent(&other.transform());
    Step();
    EXPECT_EQ(counter->stays, 1) << c.name;
    Step();
    EXPECT_EQ(counter->stays, 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Listeners, StayListenerJoins,
                         ::testing::Values(JoinCase{"TriggerObject", "Zone", false},
                                           JoinCase{"ColliderObject", "Shell", false},
                                           JoinCase{"BodyObject", "Mover", false},
                                           JoinCase{"NewBody", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace physics_test
