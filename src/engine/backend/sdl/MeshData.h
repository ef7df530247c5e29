#pragma once
// Geometry on the CPU side, before it goes to the graphics card: triangles wound
// counter-clockwise seen from outside, so back faces can be culled.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Adds a vertex and returns its index.
    uint32_t Add(const Vec3& position, const Vec3& normal, const Vec2& uv);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    // Two triangles a-b-c, a-c-d.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
};

} // namespace eng
