/*
 * Streams one frame's flat triangles into a single vertex buffer and draws ranges of it. The
 * constructor records the vertex layout once in a vertex array object, so a draw only has to bind
 * that. Upload must come before the Draw calls that read its vertices.
 */
#include "engine/backend/sdl/GlFlatMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace eng {

namespace {

void Attribute(GLuint slot, int size, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(offset));
}

} // namespace

GlFlatMesh::GlFlatMesh() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Attribute(0, 3, offsetof(FlatVertex, position));
    Attribute(1, 2, offsetof(FlatVertex, uv));
    Attribute(2, 4, offsetof(FlatVertex, colour));
    Attribute(3, 2, offsetof(FlatVertex, local));
    Attribute(4, 4, offsetof(FlatVertex, box));
    glBindVertexArray(0);
}

GlFlatMesh::~GlFlatMesh() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GlFlatMesh::DrawTriangles(const std::vector<FlatVertex>& vertices) {
    Upload(vertices);
    Draw(0, vertices.size());
}

void GlFlatMesh::Upload(const std::vector<FlatVertex>& vertices) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    GLsizeiptr bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex));
    // The store grows only for a list longer than any before; otherwise its front is overwritten.
    // After uploads of 600 and then 90 vertices, capacity_ stays 600 and only the first 90 are
    // current.
    if (vertices.size() > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), GL_STREAM_DRAW);
        capacity_ = vertices.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    }
}

void GlFlatMesh::Draw(size_t first, size_t count) const {
    // An empty Upload leaves the previous vertices in place, so the count must come from the
    // current list.
    if (count == 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

} // namespace eng
