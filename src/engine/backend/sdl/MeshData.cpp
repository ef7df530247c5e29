/*
 * Collects vertices and the indices that join them into triangles.
 */
#include "engine/backend/sdl/MeshData.h"

namespace eng {

uint32_t MeshData::Add(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

// The corners go in order around the edge; a and c are shared, so four vertices serve six indices.
void MeshData::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

} // namespace eng
