#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/BakedBoxes.h"
#include "engine/backend/sdl/Shapes.h"

namespace eng {
namespace {

// Baked boxes must draw the very triangles the instanced box mesh draws, face for face.
TEST(BakedBoxes, FacesAreTheBoxMeshsTrianglesForEveryChoiceOfFaces) {
    for (int faces = 0; faces <= Shapes::AllFaces; ++faces) {
        std::vector<uint32_t> baked;
        BakedBoxes::FaceIndices(0, faces, baked);
        EXPECT_EQ(baked, Shapes::Box(faces).indices) << "faces " << faces;
    }
    std::vector<uint32_t> third;
    BakedBoxes::FaceIndices(2 * BakedBoxes::Corners, 1 << 2, third);
    for (uint32_t index : third) {
        EXPECT_GE(index, 2u * BakedBoxes::Corners);
        EXPECT_LT(index, 3u * BakedBoxes::Corners);
    }
}

// Each corner lands where the instanced stage would put the box mesh's corner, with its colours,
// and its normal as that stage bends it under the box's uneven scale.
TEST(BakedBoxes, CornersLieWhereTheInstancedBoxPutsThem) {
    struct Case {
        const char* name;
        glm::mat4 model;
    };
    const Case cases[] = {
        {"a floor plate", glm::scale(glm::translate(glm::mat4(1.0f), {3, -0.55f, 7}), {1, 0.1f, 1})},
        {"a turned, stretched block",
         glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {-2, 1, 4}), 0.7f, Vec3(0, 1, 0)), {2, 1, 0.5f})},
    };
    const MeshData mesh = Shapes::Box();
    for (const Case& c : cases) {
        MeshInstance box;
        box.model = c.model;
        box.colour = {0.3f, 0.2f, 0.1f, 1};
        box.emissive = {0.1f, 0, 0, 0};
        BakedVertex corners[BakedBoxes::Corners];
        BakedBoxes::Lay(box, corners);
        const glm::mat3 m(c.model);
        for (int corner = 0; corner < BakedBoxes::Corners; ++corner) {
            const MeshVertex& v = mesh.vertices[corner];
            const Vec3 world(c.model * Vec4(v.position, 1));
            EXPECT_LT(glm::distance(corners[corner].world, world), 1e-5f) << c.name << " corner " << corner;
            EXPECT_EQ(corners[corner].local, v.position) << c.name;
            const Vec3 squared(glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2]));
            EXPECT_LT(glm::distance(corners[corner].normal, m * (v.normal / squared)), 1e-5f) << c.name;
            EXPECT_EQ(corners[corner].colour, box.colour);
            EXPECT_EQ(corners[corner].emissive, box.emissive);
        }
    }
}

} // namespace
} // namespace eng
