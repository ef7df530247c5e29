/*
 * Moves an object frame by frame and checks the x positions of the points its trail has laid.
 * Step() moves the object first and then runs one frame of a quarter second, so a frame sees the
 * position already changed. With a trail time of one second, a point is gone four frames after it
 * was laid.
 */
#include <gtest/gtest.h>

#include "engine/anim/ContentFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TrailRenderer.h"

namespace test {
// Moves its object one unit along x in every late step, the last step that may move it.
class TrailLateMover : public eng::Component {
public:
    void LateUpdate() override { transform().Translate({1, 0, 0}); }
};
} // namespace test

using test::TrailLateMover;
MUD_COMPONENT(TrailLateMover) {}

namespace {

using eng::TrailRenderer;

class Trails : public test::ContentFixture {
protected:
    // The trail is made from the animal, so the animal member must stay declared before it:
    // members are initialised in the order of declaration.
    Trails() : animal(engine.CreateObject("Player")), trail(animal.AddComponent<TrailRenderer>()) {
        trail.time = 1;
        trail.minVertexDistance = 0.5f;
    }
    // One frame after moving the animal by dx.
    void Step(float dx) {
        animal.transform().Translate({dx, 0, 0});
        engine.Frame(0.25f);
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& p : trail.points()) xs.push_back(p.position.x);
        return xs;
    }
    eng::GameObject& animal;
    TrailRenderer& trail;
};

TEST_F(Trails, PointsAreLaidAsTheObjectMovesAndAgeOut) {
    struct Row {
        float dx;
        std::vector<float> xs;
    };
    // The object stands at 0, 0.25, 0.5, 1.5, 1.5 and 3.5. The point at 0.25 is not laid, being
    // less than 0.5 from the last one.
    const Row rows[] = {
        {0, {0}},       {0.25f, {0}},       {0.25f, {0, 0.5f}}, {1, {0, 0.5f, 1.5f}},
        {0, {0.5f, 1.5f}}, // the first point is a second old
        {2, {0.5f, 1.5f, 3.5f}},
    };
    for (size_t frame = 0; frame < std::size(rows); ++frame) {
        Step(rows[frame].dx);
        EXPECT_EQ(Xs(), rows[frame].xs) << "after frame " << frame;
    }
}

TEST_F(Trails, ClearEmptiesAndAStoppedOrSwitchedOffTrailLaysNothing) {
    Step(0);
    Step(1);
    trail.Clear();
    EXPECT_TRUE(trail.points().empty());
    Step(0);
    // The first point after a clear needs no movement.
    EXPECT_EQ(Xs(), std::vector<float>{1});

    trail.emitting = false;
    Step(1);
    EXPECT_EQ(Xs(), std::vector<float>{1});
    trail.emitting = true;
    trail.SetEnabled(false);
    Step(1);
    EXPECT_EQ(Xs(), std::vector<float>{1});
    trail.SetEnabled(true);
    Step(0);
    // The object moved on to 3 while nothing was laid, and the old point is only 0.75 s old, so
    // both show.
    EXPECT_EQ(Xs(), (std::vector<float>{1, 3}));

    eng::GameObject& copy = engine.Instantiate(animal);
    EXPECT_TRUE(copy.GetComponent<TrailRenderer>()->points().empty()) << "a copy starts its own line";
}

TEST_F(Trails, TheTrailSeesWhereTheObjectEndsTheFrame) {
    animal.AddComponent<TrailLateMover>();
    Step(0);
    // A point laid before the late step would be at 0.
    EXPECT_EQ(Xs(), std::vector<float>{1});
}

} // namespace
