/*
 * Checks the meshes that Shapes builds and the choice of box faces for a viewing direction. Each
 * ShapeCase pairs a builder with the corners of its bounding box, and the ShapesTest bodies run on
 * every row, so a new primitive needs one more row. BoxFaces passes the mask from
 * Shapes::FacesToward on to Shapes::Box, so it is checked both for its bits and for the amount of
 * geometry it yields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/backend/sdl/Shapes.h"

namespace eng {
namespace {

struct ShapeCase {
    std::string name;
    std::function<MeshData()> build;
    Vec3 min, max;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class ShapesTest : public ::testing::TestWithParam<ShapeCase> {};

// Front faces are the ones whose edge cross product points the way the surface faces; a face wound
// the other way is culled and leaves a hole in the picture.
TEST_P(ShapesTest, EveryTriangleFacesOutwards) {
    MeshData mesh = GetParam().build();
    ASSERT_FALSE(mesh.indices.empty());
    // The loop takes three indices at a time, so a leftover one would make it read past the end.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
        const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product is as long as twice the triangle's area. A flat triangle has no
        // direction to test, so it is reported as such here.
        ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << i / 3;
        // Just the sign counts, so the three corner normals are summed without dividing; on curved
        // shapes they differ from corner to corner.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

TEST_P(ShapesTest, HasUnitNormalsAndItsDocumentedSize) {
    MeshData mesh = GetParam().build();
    // Both start beyond the opposite end, so the first vertex replaces them.
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], GetParam().min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], GetParam().max[axis], 1e-4f) << "axis " << axis;
    }
}

// The mask 0b100100 is 4 + 32, PlusY and MinusZ. Those two faces still span the whole box: one
// goes down to y = -0.5, the other back to z = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ShapesTest,
    ::testing::Values(ShapeCase{"Box", [] { return Shapes::Box(); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"BoxTopAndFront", [] { return Shapes::Box(0b100100); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Sphere", Shapes::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Cylinder", Shapes::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{"Capsule", Shapes::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{"Plane", Shapes::Plane, {-5, 0, -5}, {5, 0, 5}},
                      ShapeCase{"Quad", Shapes::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
    [](const auto& info) { return info.param.name; });

constexpr int PlusX = 1, MinusX = 2, PlusY = 4, PlusZ = 16, MinusZ = 32;

struct FacingCase {
    const char* name;
    glm::mat4 model;
    Vec3 towards;
    int faces;
};

void PrintTo(const FacingCase& c, std::ostream* out) { *out << c.name; }

class BoxFaces : public ::testing::TestWithParam<FacingCase> {};

// A face left out that the camera or the light does see is a hole in the board or in its shadows.
TEST_P(BoxFaces, AreTheOnesFacingTheDirection) {
    const int faces = Shapes::FacesToward(GetParam().model, glm::normalize(GetParam().towards));
    EXPECT_EQ(faces, GetParam().faces);
    // A face is two triangles, so PlusY | MinusZ must give 12 indices.
    EXPECT_EQ(Shapes::Box(faces).indices.size(), 6u * static_cast<size_t>(__builtin_popcount(faces)));
}

const Vec3 BackAlongTheLevelCamera(0, 7, -3.7f); // from the board up to the camera

// The bits name faces in the box's own space. The quarter turn carries its +X side to -Z, where
// the camera is, hence PlusX. Faces seen edge-on are left out, as in StraightDown.
INSTANTIATE_TEST_SUITE_P(
    Placements, BoxFaces,
    ::testing::Values(
        FacingCase{"TileFromTheLevelCamera", glm::mat4(1.0f), BackAlongTheLevelCamera, PlusY | MinusZ},
        FacingCase{"StretchedWall", glm::scale(glm::mat4(1.0f), Vec3(1, 3, 0.2f)), BackAlongTheLevelCamera, PlusY | MinusZ},
        FacingCase{"TurnedAQuarter", glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vec3(0, 1, 0)),
                   BackAlongTheLevelCamera, PlusY | PlusX},
        FacingCase{"MirroredSeesItsOtherSide", glm::scale(glm::mat4(1.0f), Vec3(-1, 1, 1)), Vec3(1, 0, 0), MinusX},
        FacingCase{"LightFromTheSide", glm::mat4(1.0f), Vec3(0.3f, 0.8f, -0.5f), PlusX | PlusY | MinusZ},
        FacingCase{"StraightDown", glm::mat4(1.0f), Vec3(0, 1, 0), PlusY},
        FacingCase{"FromBehind", glm::mat4(1.0f), Vec3(0, 0, 1), PlusZ}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace eng
