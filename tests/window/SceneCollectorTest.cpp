/*
 * Builds small scenes in a headless engine and checks the draw list that SceneCollector makes of
 * them: mesh batches, bounds, light, view, particles and trails. AddMesh puts an object into the
 * runner's engine, Collect takes no arguments and reads that scene as it stands, and Find picks a
 * batch out of the result. A scene has to be complete, with its frames run, before Collect is
 * called. Two tests leave the collector aside and check the matrices of SceneView by themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SceneCollector.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "window/WindowContent.h"

namespace eng {
namespace {

std::shared_ptr<Material> MaterialOf(Color color, std::string texture = "") {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

// The part's own material is null, so it is drawn in the renderer's. It sits at the object's
// origin, unrotated and at scale one, which keeps the bounds easy to work out.
std::shared_ptr<Mesh> Single(Primitive primitive) {
    auto mesh = std::make_shared<Mesh>();
    mesh->parts.push_back({primitive, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, nullptr});
    return mesh;
}

class SceneCollectorTest : public ::testing::Test {
protected:
    // A shown mesh: its object at position, its renderer with a material and a tint.
    MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                          Vec3 position = {0, 0, 0}, Transform* parent = nullptr) {
        GameObject& object = runner.engine().CreateObject(name, parent);
        object.transform().SetPosition(position);
        object.AddComponent<MeshFilter>().mesh = std::move(mesh);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.material = std::move(material);
        return renderer;
    }
    // Batches without instances count as not found. The first match is returned and castsShadows
    // is not compared, so batches that differ only in that need a walk through the list. The
    // pointer leads into the list and is good only while its batches stay unchanged.
    const MeshBatch* Find(const SceneDrawList& list, Primitive primitive, bool transparent = false,
                          const std::string& texture = "") {
        for (const MeshBatch& batch : list.batches)
            if (batch.primitive == primitive && batch.transparent == transparent && batch.texture == texture &&
                !batch.instances.empty())
                return &batch;
        return nullptr;
    }

    HeadlessRunner runner{test::WindowContent()};
    SceneCollector collector;
    const std::shared_ptr<Material> grey = MaterialOf({0.5f, 0.5f, 0.5f, 1});
};

TEST_F(SceneCollectorTest, EveryPartIsAnInstanceOfItsPrimitiveInItsMaterialTintedByTheRenderer) {
    auto pig = std::make_shared<Mesh>();
    pig->parts.push_back({Primitive::Sphere, {0, 0.5f, 0}, {0, 0, 0}, {2, 1, 1}, nullptr});
    pig->parts.push_back({Primitive::Cylinder, {0, 0, 1}, {0, 0, 0}, {1, 1, 1}, MaterialOf({1, 0, 0, 1})});
    MeshRenderer& renderer = AddMesh("Pig", pig, grey, {3, 0.5f, 2});
    renderer.color = {1, 0.5f, 1, 1};

    const SceneDrawList& list = collector.Collect();
    const MeshBatch* body = Find(list, Primitive::Sphere);
    const MeshBatch* snout = Find(list, Primitive::Cylinder);
    ASSERT_TRUE(body && snout);
    ASSERT_EQ(body->instances.size(), 1u);
    // The sphere has no material of its own: grey 0.5 times the tint (1, 0.5, 1) gives (0.5, 0.25,
    // 0.5).
    EXPECT_EQ(body->instances[0].colour, Vec4(0.5f, 0.25f, 0.5f, 1));
    // Column 3 of a model matrix is its position: the object's (3, 0.5, 2) plus the part's (0,
    // 0.5, 0). Column 0 is the x axis, as long as the part's x scale of 2.
    EXPECT_EQ(Vec3(body->instances[0].model[3]), Vec3(3, 1, 2));
    EXPECT_EQ(Vec3(body->instances[0].model[0]), Vec3(2, 0, 0));
    EXPECT_EQ(snout->instances[0].colour, Vec4(1, 0, 0, 1));
    EXPECT_EQ(Vec3(snout->instances[0].model[3]), Vec3(3, 0.5f, 3));
}

TEST_F(SceneCollectorTest, TilesOfOneKindGoInOneBatch) {
    auto box = Single(Primitive::Box);
    for (int x = 0; x < 64; ++x)
        for (int z = 0; z < 64; ++z) AddMesh("Wall", box, grey, {x, 0.5f, z});
    const SceneDrawList& list = collector.Collect();
    const MeshBatch* walls = Find(list, Primitive::Box);
    ASSERT_TRUE(walls);
    // Find returns one batch, InstanceCount covers the whole list. Both being 4096 leaves no wall
    // in a second batch.
    EXPECT_EQ(walls->instances.size(), 64u * 64u);
    EXPECT_EQ(list.InstanceCount(), 64u * 64u);
}

TEST_F(SceneCollectorTest, TexturesAndSeeThroughColoursGetBatchesOfTheirOwn) {
    auto plane = Single(Primitive::Plane);
    AddMesh("Mud", plane, grey);
    AddMesh("Painted", plane, MaterialOf({1, 1, 1, 1}, "textures/paint.png"));
    // Placed 40 units off so that it would show in the bounds: counted in, it would push the upper
    // corner from 5 to 45.
    AddMesh("Ghost", plane, MaterialOf({1, 1, 1, 0.5f}), {40, 0, 40});
    const SceneDrawList& list = collector.Collect();
    EXPECT_TRUE(Find(list, Primitive::Plane));
    EXPECT_TRUE(Find(list, Primitive::Plane, false, "textures/paint.png"));
    EXPECT_TRUE(Find(list, Primitive::Plane, true));
    // What cannot be seen through is what casts shadows: the see-through plane far away stays out.
    EXPECT_EQ(list.boundsMin, Vec3(-5, 0, -5));
    EXPECT_EQ(list.boundsMax, Vec3(5, 0, 5));
}

// A floor piece that casts no shadow is drawn in a batch the shadow pass leaves out, and still
// counts in the bounds of what receives shadows.
TEST_F(SceneCollectorTest, MeshesThatCastNoShadowGetABatchOfTheirOwn) {
    auto box = Single(Primitive::Box);
    AddMesh("Wall", box, grey, {0, 0.5f, 0});
    AddMesh("Ground", box, grey, {9, -0.5f, 0}).castShadows = false;
    // Asks for shadows on purpose: being see-through has to win over the renderer's switch.
    AddMesh("Ghost", box, MaterialOf({1, 1, 1, 0.5f})).castShadows = true;
    const SceneDrawList& list = collector.Collect();
    std::vector<std::pair<size_t, bool>> opaque;
    for (const MeshBatch& batch : list.batches) {
        if (batch.instances.empty()) continue;
        if (batch.transparent)
            EXPECT_FALSE(batch.castsShadows) << "nothing see-through casts a shadow";
        else
            opaque.emplace_back(batch.instances.size(), batch.castsShadows);
    }
    EXPECT_THAT(opaque, ::testing::UnorderedElementsAre(std::pair<size_t, bool>{1, true}, std::pair<size_t, bool>{1, false}));
    // The ground box is centred at x = 9 and one unit wide, so it ends at 9.5; the wall alone
    // would end at 0.5.
    EXPECT_EQ(list.boundsMax.x, 9.5f);
}

TEST_F(SceneCollectorTest, WhatIsHiddenOrIncompleteShowsNothing) {
    // Each renderer below lacks one thing it needs to be drawn, so a single total of 0 covers all
    // the cases.
    auto box = Single(Primitive::Box);
    AddMesh("Inactive", box, grey).gameObject().SetActive(false);
    AddMesh("Switched off", box, grey).SetEnabled(false);
    GameObject& hiddenParent = runner.engine().CreateObject("Hidden parent");
    AddMesh("Child", box, grey, {}, &hiddenParent.transform());
    // Switched off after the child was added: the child itself stays active and is hidden by its
    // parent alone.
    hiddenParent.SetActive(false);
    AddMesh("No mesh", nullptr, grey);
    runner.engine().CreateObject("No filter").AddComponent<MeshRenderer>().material = grey;
    MeshRenderer& filterOff = AddMesh("Filter off", box, grey);
    filterOff.GetComponent<MeshFilter>()->SetEnabled(false);
    EXPECT_EQ(collector.Collect().InstanceCount(), 0u);
}

TEST_F(SceneCollectorTest, TheFirstSwitchedOnLightAndTheMainCamera) {
    GameObject& off = runner.engine().CreateObject("Off light");
    // Created first, so taking the first light without checking its switch would pick this one.
    off.AddComponent<Light>().SetEnabled(false);
    GameObject& sun = runner.engine().CreateObject("Directional Light");
    // A quarter turn about x tips the forward axis +z to point straight down, hence a direction y
    // of -1.
    sun.transform().SetEulerAngles({90, 0, 0});
    Light& light = sun.AddComponent<Light>();
    light.intensity = 2;
    light.color = {1, 0.5f, 0.25f, 1};
    light.shadows = LightShadows::Soft;
    runner.engine().CreateObject("Second light").AddComponent<Light>();
    GameObject& eye = runner.engine().CreateObject("Main Camera");
    eye.transform().SetPosition({4, 7, 2.8f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 8;

    const SceneDrawList& list = collector.Collect();
    ASSERT_TRUE(list.light && list.view);
    EXPECT_NEAR(list.light->direction.y, -1, 1e-5f);
    EXPECT_EQ(list.light->colour, Vec3(2, 1, 0.5f));
    EXPECT_EQ(list.light->shadows, LightShadows::Soft);
    EXPECT_EQ(list.view->position, Vec3(4, 7, 2.8f));
    EXPECT_TRUE(list.view->orthographic);
    EXPECT_EQ(list.view->orthographicSize, 8);
}

// The camera looks along its +z with +x to its right; what lies there must land right of centre
// and in front of the camera, or the board shows mirrored.
TEST_F(SceneCollectorTest, TheViewKeepsTheCamerasRightOnTheRight) {
    SceneView view;
    view.orthographic = true;
    view.rotation = QuatFromEuler({62.14f, 0, 0});
    // Pitched 62.14 degrees down from a height of 7, the line of sight reaches the ground 7 /
    // tan(62.14) = 3.7 further on, so it meets (3, 0, 3), the point expected at the centre.
    view.position = {3, 7, 3 - 3.7f};
    const glm::mat4 viewProj = view.ProjectionMatrix(1) * view.ViewMatrix();
    const Vec4 centre = viewProj * Vec4(3, 0, 3, 1), right = viewProj * Vec4(4, 0, 3, 1), far = viewProj * Vec4(3, 0, 4, 1);
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    EXPECT_GT(right.x, centre.x);
    EXPECT_GT(far.y, centre.y);
    EXPECT_GT(centre.z, -1);
    EXPECT_LT(centre.z, 1);
}

struct FitCase {
    const char* name;
    float aspect;
    float halfWidth, halfHeight; // world units seen on each side of the centre
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class ViewFit : public ::testing::TestWithParam<FitCase> {};

// The camera rig sizes the view by its height; the window's shape gives the width, except that a
// window narrower than an upright phone keeps the phone's width, so the board is not cut.
TEST_P(ViewFit, OrthographicViewFollowsTheWindowsShape) {
    SceneView view;
    view.orthographic = true;
    view.orthographicSize = 8;
    const glm::mat4 projection = view.ProjectionMatrix(GetParam().aspect);
    // An orthographic matrix scales by one over the half extent, so the reciprocal of the diagonal
    // gives back the world units seen to each side.
    EXPECT_NEAR(1 / projection[0][0], GetParam().halfWidth, 1e-4f);
    EXPECT_NEAR(1 / projection[1][1], GetParam().halfHeight, 1e-4f);
}

// At 9:16 the half width is 8 * 9 / 16 = 4.5, and at 16:9 it is 14.2. At 9:32 it would be 2.25, so
// the width is held at 4.5 and the half height grows to 4.5 * 32 / 9 = 16.
INSTANTIATE_TEST_SUITE_P(Windows, ViewFit,
                         ::testing::Values(FitCase{"Phone", 9.0f / 16, 4.5f, 8}, FitCase{"Landscape", 16.0f / 9, 8 * 16.0f / 9, 8},
                                           FitCase{"NarrowerThanAPhone", 9.0f / 32, 4.5f, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneCollectorTest, ParticlesAndTrailsAsTheyStandThisFrame) {
    GameObject& dust = runner.engine().CreateObject("Dust");
    ParticleSystem& effect = dust.AddComponent<ParticleSystem>();
    effect.emissionRate = 120;
    effect.startLifetime = 1;
    effect.startColor = {1, 1, 1, 1};
    GameObject& player = runner.engine().CreateObject("Player");
    TrailRenderer& trail = player.AddComponent<TrailRenderer>();
    trail.time = 1;
    for (int frame = 0; frame < 30; ++frame) {
        player.transform().SetPosition({frame * 0.2f, 0.5f, 0});
        runner.RunFrame();
    }
    // Collected after the last frame with no step in between, so the list can be compared with the
    // components' live state.
    const SceneDrawList& list = collector.Collect();
    ASSERT_FALSE(effect.particles().empty());
    ASSERT_EQ(list.particles.size(), effect.particles().size());
    const ParticleSystem::Particle& oldest = effect.particles().front();
    EXPECT_EQ(Vec3(list.particles.front().model[3]), oldest.position);
    // The start alpha is 1 and fades evenly with age: a particle a quarter through its life shows
    // at 0.75.
    EXPECT_NEAR(list.particles.front().colour.a, 1 - oldest.age / oldest.lifetime, 1e-5f);
    ASSERT_EQ(list.trails.size(), 1u);
    ASSERT_EQ(list.trails[0].points.size(), trail.points().size());
    // The last point is the newest, so the trail is faintest at its old end.
    EXPECT_LT(list.trails[0].fade.front(), list.trails[0].fade.back());
    EXPECT_EQ(list.trails[0].points.back(), trail.points().back().position);
}

} // namespace
} // namespace eng
