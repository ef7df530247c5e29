#include <gtest/gtest.h>

#include <functional>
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
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
        const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

TEST_P(ShapesTest, HasUnitNormalsAndItsDocumentedSize) {
    MeshData mesh = GetParam().build();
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

INSTANTIATE_TEST_SUITE_P(
    Primitives, ShapesTest,
    ::testing::Values(ShapeCase{"Box", Shapes::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Sphere", Shapes::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Cylinder", Shapes::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{"Capsule", Shapes::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{"Plane", Shapes::Plane, {-5, 0, -5}, {5, 0, 5}},
                      ShapeCase{"Quad", Shapes::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace eng
