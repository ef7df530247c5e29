#pragma once
// Unlit geometry rebuilt every frame: interface quads (in pixels) and trail ribbons (in world
// space). Each vertex carries its own colour; the texture multiplies it. An interface quad may
// also carry a rounded box: the vertex's offset from the box's centre and the box's half size,
// corner radius and edge softness, all in pixels (a softness of 0: no box, the quad as it is).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 colour;
    Vec2 local{0, 0};
    Vec4 box{0, 0, 0, 0};
};

class GlFlatMesh {
public:
    GlFlatMesh();
    ~GlFlatMesh();
    GlFlatMesh(const GlFlatMesh&) = delete;
    GlFlatMesh& operator=(const GlFlatMesh&) = delete;

    // Draws the vertices as a list of triangles.
    void DrawTriangles(const std::vector<FlatVertex>& vertices);
    // A frame's vertices go up at once, and are then drawn in runs, so that one draw does not wait
    // for the one before it to let go of the buffer.
    void Upload(const std::vector<FlatVertex>& vertices);
    void Draw(size_t first, size_t count) const;

private:
    unsigned vao_ = 0, buffer_ = 0;
    size_t capacity_ = 0;
};

} // namespace eng
