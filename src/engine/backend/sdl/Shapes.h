#pragma once
// The primitive shapes, sized the way scene designers expect them: a unit cube centred on the
// origin, a sphere of diameter 1, cylinder and capsule of diameter 1 and height 2 along y, a 10 x 10
// plane facing up, and a unit quad facing -z (towards a camera looking along +z). The box shares
// its eight corners between its faces, so the renderer shades it flat.
#include <glm/mat4x4.hpp>

#include "engine/backend/sdl/MeshData.h"
#include "engine/render/Mesh.h"

namespace eng {

class Shapes {
public:
    // The box's faces by bit: +x, -x, +y, -y, +z, -z.
    static constexpr int AllFaces = 0b111111;
    // The box's corners by their bits (1 is +x, 2 is +y, 4 is +z), and each face's four corners
    // in its winding, in the order of the face bits.
    static Vec3 BoxCorner(int corner) {
        return {(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f};
    }
    static constexpr uint32_t FaceCorners[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                                   {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    static MeshData Box(int faces = AllFaces);
    static bool SharesCorners(Primitive primitive) { return primitive == Primitive::Box; }
    // The faces of a box placed by model that face towards a direction (edge-on ones do not):
    // from a fixed direction at most three of six can be seen, so the rest need not be drawn.
    static int FacesToward(const glm::mat4& model, const Vec3& towards);
    static MeshData Sphere();
    static MeshData Cylinder();
    static MeshData Capsule();
    static MeshData Plane();
    static MeshData Quad();

private:
    // A point of a profile turned about the y axis: distance from the axis, height, and the
    // normal in the (outwards, up) plane.
    struct ProfilePoint {
        float radius;
        float y;
        Vec2 normal;
    };
    static void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile);
    static std::vector<ProfilePoint> Arc(float centreY, float fromAngle, float toAngle, int steps);
};

} // namespace eng
