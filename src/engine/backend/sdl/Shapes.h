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
