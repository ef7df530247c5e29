/*
 * Checks how CameraHandlerV1 sets up a board camera: it pulls two markers onto the grid, then
 * derives the camera's place and size from them. The fixture builds a small rig by hand, adds the
 * handler with its settings and runs one frame, in which the set-up happens; fields must therefore
 * be filled before that frame and results read after it. Further tests cover which camera and
 * markers the handler picks, a rig lacking a marker, and the clip planes. The last test loads the
 * game's own level scenes instead.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/device/LogCapture.h"
#include "game/presentation/CameraHandlerV1.h"
#include "TreePaths.h"

namespace presentation {
namespace {

using eng::Vec3;

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// A rig as level scenes hold it: the far marker, the right marker and the camera below the rig.
class CameraRig : public ::testing::Test {
protected:
    eng::GameObject& Add(const std::string& name, eng::Transform* parent, Vec3 position) {
        eng::GameObject& object = engine().CreateObject(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
    void Build(Vec3 topPosition, Vec3 rightPosition) {
        rig = &Add("CameraRig", nullptr, {0, 0, 0});
        top = &Add("Top", &rig->transform(), topPosition);
        right = &Add("Right", &rig->transform(), rightPosition);
        camera = &Add("Main Camera", &rig->transform(), sceneCameraPosition).AddComponent<eng::Camera>();
        camera->orthographic = true;
    }
    // The handler's fields as the scene gives them; its set-up runs at the next frame's start.
    CameraHandlerV1& Attach(float coefficient = 0, bool position = true, bool size = true) {
        CameraHandlerV1& handler = rig->AddComponent<CameraHandlerV1>();
        handler.cameraSizeCoefficient = coefficient;
        handler.calcCamPosOnStart = position;
        handler.calcCamSizeOnStart = size;
        return handler;
    }
    eng::Engine& engine() { return runner.engine(); }

    // Differs from each position the handler computes in these tests, so a camera still here was
    // not moved. The cases with position off expect it as {1, 2, 3}.
    const Vec3 sceneCameraPosition{1, 2, 3};
    // No content: the rig is built here.
    eng::HeadlessRunner runner{test::SourceDir() / "tests" / "game" / "presentation"};
    // These point into the runner's engine. GoogleTest makes a new fixture for each test, so they
    // are null until Build or the test itself fills them.
    eng::GameObject* rig = nullptr;
    eng::GameObject* top = nullptr;
    eng::GameObject* right = nullptr;
    eng::Camera* camera = nullptr;
};

struct FitCase {
    const char* name;
    Vec3 top, right;
    float coefficient;
    bool position, size;
    Vec3 snappedTop, snappedRight, cameraPosition;
    float cameraSize, coefficientAfter;
};

// GoogleTest finds this by argument lookup, so it has to stay in FitCase's namespace; it prints
// the case's name in place of raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class CameraRigFit : public CameraRig, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraRigFit, SnapsTheMarkersAndPlacesTheCamera) {
    const FitCase& c = GetParam();
    Build(c.top, c.right);
    // A known size to start from: with the size calculation off, MarkersOnly expects this 5 back.
    camera->orthographicSize = 5;
    CameraHandlerV1& handler = Attach(c.coefficient, c.position, c.size);
    runner.RunFrame();
    ExpectNear(top->transform().position(), c.snappedTop, "far marker");
    ExpectNear(right->transform().position(), c.snappedRight, "right marker");
    ExpectNear(camera->transform().position(), c.cameraPosition, "camera");
    EXPECT_NEAR(camera->orthographicSize, c.cameraSize, 1e-4f);
    EXPECT_EQ(handler.cameraSizeCoefficient, c.coefficientAfter);
}

// In WorkedExample the right marker's x 8.4 rounds to 8 and the far marker's z 12.6 to 13, while
// the far marker's x and the right marker's z take half of the unrounded values, 4.2 and 6.3. The
// camera uses the rounded ones: x = 8 / 2 = 4, z = 13 / 2 - 3.7 = 2.8, size = 8 x 1. A coefficient
// of 0 becomes 1 when the size is calculated. Halves go to the even number: 3.5 to 4, 6.5 to 6.
INSTANTIATE_TEST_SUITE_P(
    Boards, CameraRigFit,
    ::testing::Values(
        FitCase{"WorkedExample", {3, 2, 12.6f}, {8.4f, 1, -1}, 0, true, true,
                {4.2f, 0.5f, 13}, {8, 0.5f, 6.3f}, {4, 7, 6.5f - 3.7f}, 8, 1},
        FitCase{"CoefficientScalesTheWidth", {0, 0, 10}, {6, 0, 0}, 0.75f, true, true,
                {3, 0.5f, 10}, {6, 0.5f, 5}, {3, 7, 5 - 3.7f}, 4.5f, 0.75f},
        FitCase{"HalvesSnapToTheEvenNeighbour", {0, 0, 3.5f}, {6.5f, 0, 0}, 1, true, true,
                {3.25f, 0.5f, 4}, {6, 0.5f, 1.75f}, {3, 7, 2 - 3.7f}, 6, 1},
        FitCase{"NegativeWidthGivesAPositiveSize", {0, 0, 4}, {-5, 0, 0}, 1, true, true,
                {-2.5f, 0.5f, 4}, {-5, 0.5f, 2}, {-2.5f, 7, 2 - 3.7f}, 5, 1},
        FitCase{"SizeOnly", {0, 0, 8}, {7, 0, 0}, 0, false, true,
                {3.5f, 0.5f, 8}, {7, 0.5f, 4}, {1, 2, 3}, 7, 1},
        FitCase{"MarkersOnly", {0, 0, 8}, {7, 0, 0}, 2, false, false,
                {3.5f, 0.5f, 8}, {7, 0.5f, 4}, {1, 2, 3}, 5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRig, TakesItsReferencesFromTheHierarchyOverWhatTheSceneStored) {
    Build({0, 0, 10}, {6, 0, 0});
    eng::GameObject& stray = Add("Stray", nullptr, {20, 0, 20});
    eng::Camera& otherCamera = Add("Other Camera", nullptr, {9, 9, 9}).AddComponent<eng::Camera>();
    CameraHandlerV1& handler = Attach();
    // Filled before the first frame, as values stored in a scene would be; the set-up has to
    // replace them and leave both strangers unmoved.
    handler.topBound = &stray;
    handler.rightBound = &stray;
    handler.mycamera = &otherCamera;
    runner.RunFrame();
    EXPECT_EQ(handler.topBound.Get(), top);
    EXPECT_EQ(handler.rightBound.Get(), right);
    EXPECT_EQ(handler.mycamera.Get(), camera);
    ExpectNear(stray.transform().position(), {20, 0, 20}, "stray object");
    ExpectNear(otherCamera.transform().position(), {9, 9, 9}, "other camera");
    ExpectNear(camera->transform().position(), {3, 7, 5 - 3.7f}, "rig camera");
}

TEST_F(CameraRig, FindsTheCameraOnTheRigBeforeItsChildren) {
    Build({0, 0, 10}, {6, 0, 0});
    // A camera on the rig shares the rig's transform, so placing it moves the rig itself.
    eng::Camera& own = rig->AddComponent<eng::Camera>();
    CameraHandlerV1& handler = Attach();
    runner.RunFrame();
    EXPECT_EQ(handler.mycamera.Get(), &own);
    ExpectNear(rig->transform().position(), {3, 7, 5 - 3.7f}, "rig");
}

TEST_F(CameraRig, FindsACameraDeeperDown) {
    rig = &Add("CameraRig", nullptr, {0, 0, 0});
    top = &Add("Top", &rig->transform(), {0, 0, 10});
    right = &Add("Right", &rig->transform(), {6, 0, 0});
    // The camera hangs below the right marker, which the snap shifts by (0, 0.5, 5). A placement
    // made before the snap would be carried along by that much and miss the expected world
    // position.
    eng::GameObject& holder = Add("Holder", &right->transform(), {0, 0, 0});
    camera = &Add("Main Camera", &holder.transform(), {1, 2, 3}).AddComponent<eng::Camera>();
    Attach();
    runner.RunFrame();
    EXPECT_NEAR(camera->orthographicSize, 6, 1e-4f);
    ExpectNear(camera->transform().position(), {3, 7, 5 - 3.7f}, "camera");
}

TEST_F(CameraRig, ARigWithoutItsMarkersSaysSoAndMovesNothing) {
    eng::LogCapture log;
    rig = &Add("CameraRig", nullptr, {0, 0, 0});
    // z = 10.4 would snap to 10 and carry the camera below it along, so either position would
    // betray a set-up that went ahead without the right marker.
    top = &Add("Top", &rig->transform(), {0, 0, 10.4f});
    camera = &Add("Main Camera", &top->transform(), {1, 2, 3}).AddComponent<eng::Camera>();
    Attach();
    runner.RunFrame();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "CameraRig"));
    ExpectNear(top->transform().position(), {0, 0, 10.4f}, "far marker");
    ExpectNear(camera->transform().position(), {1, 2, 3}, "camera");
}

// How far in front of the camera a point lies, along its view.
float Depth(const eng::Camera& camera, const Vec3& point) {
    return glm::dot(point - camera.transform().position(), camera.transform().forward());
}

// Every tile of a board of the given size, from the floor under it to the top of a wall on it,
// lies between the camera's planes.
void ExpectBoardBetweenPlanes(const eng::Camera& camera, int columns, int rows) {
    // The camera is only pitched about x, so depth does not change along x and two opposite
    // corners cover both z edges of a tile.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            for (float y : {-0.6f, 0.5f})
                for (const Vec3& corner : {Vec3(i - 0.5f, y, j - 0.5f), Vec3(i + 0.5f, y, j + 0.5f)}) {
                    const float depth = Depth(camera, corner);
                    ASSERT_GE(depth, camera.nearClipPlane) << "tile " << i << "," << j << " in front of the near plane";
                    ASSERT_LE(depth, camera.farClipPlane) << "tile " << i << "," << j << " past the far plane";
                }
}

TEST_F(CameraRig, OnALargeBoardEveryTileLiesBetweenThePlanes) {
    Build({20, 0.5f, 40}, {40, 0.5f, 20});
    camera->transform().SetLocalEulerAngles({62.14f, 0, 0});
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 60;
    Attach(1.25f);
    runner.RunFrame();
    // The camera stands at (20, 7, 16.3), and its tilt puts the upper near edge of the first row
    // about 2.1 behind it. The near plane has to move from 0.1 to below that for the board check
    // to hold, which an orthographic view allows.
    EXPECT_LT(Depth(*camera, {20, 0, 0}), 0) << "the board's near rows no longer lie behind the camera";
    ExpectBoardBetweenPlanes(*camera, 40, 40);
}

TEST_F(CameraRig, ACameraTheRigLeavesAloneKeepsItsPlanes) {
    Build({20, 0.5f, 40}, {40, 0.5f, 20});
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 60;
    Attach(1, false, false);
    runner.RunFrame();
    EXPECT_EQ(camera->nearClipPlane, 0.1f);
    EXPECT_EQ(camera->farClipPlane, 60);
}

TEST(ShippedCameraRig, LevelsKeepThePlanesTheirScenesGive) {
    const std::filesystem::path content = test::SourceDir() / "content";
    eng::HeadlessRunner runner(content);
    for (const auto& file : std::filesystem::directory_iterator(content / "scenes")) {
        const std::string scene = file.path().stem().string();
        if (scene.rfind("FasesOficiais - ", 0) != 0) continue;
        ASSERT_EQ(runner.LoadScene(scene), std::nullopt) << scene;
        eng::Camera* camera = eng::Camera::Main();
        ASSERT_NE(camera, nullptr) << scene;
        // Read between load and first frame, before a handler's set-up has run, these are the
        // scene's own values; the frame must leave them exactly alike.
        const float nearPlane = camera->nearClipPlane, farPlane = camera->farClipPlane;
        runner.RunFrame();
        EXPECT_EQ(camera->nearClipPlane, nearPlane) << scene;
        EXPECT_EQ(camera->farClipPlane, farPlane) << scene;
    }
}

} // namespace
} // namespace presentation
