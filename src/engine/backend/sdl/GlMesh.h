#pragma once
// A mesh on the graphics card, drawn as many instances at once: the instances are uploaded once
// per frame and then drawn by each pass (shadow, colour) that needs them.
#include <vector>

#include "engine/backend/sdl/MeshData.h"
#include "engine/backend/sdl/MeshInstance.h"

namespace eng {

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const std::vector<MeshInstance>& instances);
    // Draws the first count instances of the last upload.
    void Draw(size_t first, size_t count) const;

private:
    unsigned vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    int indexCount_ = 0;
    size_t instanceCapacity_ = 0;
};

} // namespace eng
