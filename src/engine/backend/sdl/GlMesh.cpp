/*
 * Keeps a fixed indexed mesh beside a buffer of per-instance data that is refilled as needed, and
 * draws runs of instances from it. The constructor sends the geometry once and records the layout
 * in a vertex array object. Upload replaces the instance data, and later Draw calls select ranges
 * of it by moving the instance attributes.
 */
#include "engine/backend/sdl/GlMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace eng {

namespace {

// Attribute slots shared with the shaders.
enum Slot : GLuint { Position = 0, Normal = 1, Uv = 2, Model = 3, Colour = 7, Emissive = 8 };

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

void VertexAttribute(GLuint slot, int size, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
}

void InstanceAttribute(GLuint slot, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offset));
    // A divisor of 1 advances the attribute once per instance; without it, it would advance with
    // each vertex.
    glVertexAttribDivisor(slot, 1);
}

// Instanced draws cannot start at an instance in OpenGL 3.3: the attributes start there instead.
void PointInstances(size_t first) {
    // With 96-byte instances, first = 2 gives a base of 192: the four model columns start at 192,
    // 208, 224 and 240, the colour at 256 and the emissive at 272.
    size_t base = first * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column)
        InstanceAttribute(Model + column, base + offsetof(MeshInstance, model) + column * sizeof(Vec4));
    InstanceAttribute(Colour, base + offsetof(MeshInstance, colour));
    InstanceAttribute(Emissive, base + offsetof(MeshInstance, emissive));
}

} // namespace

GlMesh::GlMesh(const MeshData& data) : indexCount_(static_cast<int>(data.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(Position, 3, offsetof(MeshVertex, position));
    VertexAttribute(Normal, 3, offsetof(MeshVertex, normal));
    VertexAttribute(Uv, 2, offsetof(MeshVertex, uv));
    glGenBuffers(1, &indices_);
    // The vertex array object remembers this binding, so it must be made while vao_ is bound; Draw
    // then finds the indices without binding them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    PointInstances(0);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    GLsizeiptr bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    if (instances.size() > instanceCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, instances.data(), GL_STREAM_DRAW);
        instanceCapacity_ = instances.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    }
}

// Draws count instances beginning at first; the range must lie within the last upload.
void GlMesh::Draw(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    // The attribute pointers take their buffer from the current GL_ARRAY_BUFFER binding, which the
    // vertex array object does not restore, so this has to precede PointInstances.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    PointInstances(first);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

} // namespace eng
