#include "engine/backend/sdl/Shapes.h"

#include <cmath>

namespace eng {

namespace {
// Few enough vertices that a software renderer copes with a board full of coins.
constexpr int Segments = 16; // around the axis
constexpr int ArcSteps = 6;  // from pole to equator of a sphere

} // namespace

// Eight corners shared by the six faces; each corner's normal points out along its diagonal.
MeshData Shapes::Box(int faces) {
    MeshData mesh;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p = BoxCorner(corner);
        mesh.Add(p, glm::normalize(p), {p.x + 0.5f, p.y + 0.5f});
    }
    for (int face = 0; face < 6; ++face)
        if (faces & (1 << face))
            mesh.Quad(FaceCorners[face][0], FaceCorners[face][1], FaceCorners[face][2], FaceCorners[face][3]);
    return mesh;
}

int Shapes::FacesToward(const glm::mat4& model, const Vec3& towards) {
    int faces = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The face's normal runs along the model's axis, whatever its scale (no shear).
        const Vec3 along(model[axis]);
        const float length = glm::length(along);
        if (length <= 0) continue;
        const float facing = glm::dot(along / length, towards);
        if (facing > 1e-4f) faces |= 1 << (2 * axis);
        if (facing < -1e-4f) faces |= 1 << (2 * axis + 1);
    }
    return faces;
}

// Points on a circle of radius 0.5 centred at height centreY, by angle above the equator.
std::vector<Shapes::ProfilePoint> Shapes::Arc(float centreY, float fromAngle, float toAngle, int steps) {
    std::vector<ProfilePoint> arc;
    for (int i = 0; i <= steps; ++i) {
        float angle = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 normal(std::cos(angle), std::sin(angle));
        // Exactly zero at the poles, so the lathe closes them with single triangles.
        float radius = std::abs(normal.x) < 1e-6f ? 0.0f : 0.5f * normal.x;
        arc.push_back({radius, centreY + 0.5f * normal.y, normal});
    }
    return arc;
}

// Turns a profile running from top to bottom about the y axis.
void Shapes::Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    const uint32_t columns = Segments + 1;
    for (size_t k = 0; k < profile.size(); ++k) {
        const ProfilePoint& p = profile[k];
        for (int s = 0; s <= Segments; ++s) {
            float angle = 2 * Pi * static_cast<float>(s) / Segments;
            Vec3 outwards(std::sin(angle), 0, std::cos(angle));
            Vec2 uv(static_cast<float>(s) / Segments,
                    1.0f - static_cast<float>(k) / static_cast<float>(profile.size() - 1));
            mesh.Add(outwards * p.radius + Vec3(0, p.y, 0),
                     glm::normalize(outwards * p.normal.x + Vec3(0, p.normal.y, 0)), uv);
        }
    }
    for (uint32_t k = 0; k + 1 < profile.size(); ++k) {
        for (uint32_t s = 0; s < Segments; ++s) {
            uint32_t topLeft = first + k * columns + s, topRight = topLeft + 1;
            uint32_t bottomLeft = topLeft + columns, bottomRight = bottomLeft + 1;
            if (profile[k].radius > 0) mesh.Triangle(topLeft, bottomLeft, topRight);
            if (profile[k + 1].radius > 0) mesh.Triangle(topRight, bottomLeft, bottomRight);
        }
    }
}

MeshData Shapes::Sphere() {
    MeshData mesh;
    Lathe(mesh, Arc(0, Pi / 2, -Pi / 2, 2 * ArcSteps));
    return mesh;
}

MeshData Shapes::Capsule() {
    std::vector<ProfilePoint> profile = Arc(0.5f, Pi / 2, 0, ArcSteps);
    std::vector<ProfilePoint> lower = Arc(-0.5f, 0, -Pi / 2, ArcSteps);
    profile.insert(profile.end(), lower.begin(), lower.end());
    MeshData mesh;
    Lathe(mesh, profile);
    return mesh;
}

MeshData Shapes::Cylinder() {
    const Vec2 up(0, 1), down(0, -1), out(1, 0);
    MeshData mesh;
    Lathe(mesh, {{0, 1, up}, {0.5f, 1, up}});
    Lathe(mesh, {{0.5f, 1, out}, {0.5f, -1, out}});
    Lathe(mesh, {{0.5f, -1, down}, {0, -1, down}});
    return mesh;
}

MeshData Shapes::Plane() {
    MeshData mesh;
    const Vec3 n(0, 1, 0);
    uint32_t a = mesh.Add({-5, 0, -5}, n, {0, 0});
    uint32_t b = mesh.Add({-5, 0, 5}, n, {0, 1});
    uint32_t c = mesh.Add({5, 0, 5}, n, {1, 1});
    uint32_t d = mesh.Add({5, 0, -5}, n, {1, 0});
    mesh.Quad(a, b, c, d);
    return mesh;
}

MeshData Shapes::Quad() {
    MeshData mesh;
    const Vec3 n(0, 0, -1);
    uint32_t a = mesh.Add({0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t b = mesh.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t c = mesh.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    uint32_t d = mesh.Add({0.5f, 0.5f, 0}, n, {1, 1});
    mesh.Quad(a, b, c, d);
    return mesh;
}

} // namespace eng
