#pragma once
// The primitive shapes, sized the way scene designers expect them: a unit cube centred on the
// origin, a sphere of diameter 1, cylinder and capsule of diameter 1 and height 2 along y, a 10 x 10
// plane facing up, and a unit quad facing -z (towards a camera looking along +z).
#include "engine/backend/sdl/MeshData.h"

namespace eng {

class Shapes {
public:
    static MeshData Box();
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
