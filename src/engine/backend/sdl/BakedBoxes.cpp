/*
 * Keeps many boxes as world-space corners in one vertex buffer, with an index list that picks the
 * faces to draw. A frame goes in order: Update refreshes the corners and empties the list,
 * AddFaces fills it, UploadIndices sends it, and Draw draws a range of it. Copies of the last
 * boxes and indices let unchanged data stay in the GL buffers. The GL context must be current from
 * construction to destruction.
 */
#include "engine/backend/sdl/BakedBoxes.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>

#include "engine/backend/sdl/Shapes.h"

namespace eng {

namespace {

// Attribute slots of the lit shader's baked stage.
enum class BakedSlot : GLuint { World = 0, Normal = 1, Local = 2, Colour = 3, Emissive = 4 };

void BakedAttribute(BakedSlot slot, int size, size_t offset) {
    glEnableVertexAttribArray(static_cast<GLuint>(slot));
    glVertexAttribPointer(static_cast<GLuint>(slot), size, GL_FLOAT, GL_FALSE, sizeof(BakedVertex), reinterpret_cast<void*>(offset));
}

// Compares bits, so 0 and -0 count as different, which costs no more than an unneeded layout.
bool SamePlace(const MeshInstance& a, const MeshInstance& b) {
    return std::memcmp(&a.model, &b.model, sizeof(glm::mat4)) == 0;
}

bool SameLook(const MeshInstance& a, const MeshInstance& b) {
    return a.colour == b.colour && a.emissive == b.emissive;
}

} // namespace

void BakedBoxes::Lay(const MeshInstance& box, BakedVertex* corners) {
    // As the instanced stage does: normals under uneven scale divided by the squared scale.
    const glm::mat3 m(box.model);
    // The columns of m carry the scale, so their squared lengths are the squared scales.
    // Stretching by 2 along x turns a normal's x of n into 2 * n / 4 = n / 2, as the inverse
    // transpose would. The floor of 1e-12 below keeps a flattened box from dividing by zero. The
    // result is not of unit length.
    const Vec3 squaredScale(glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2]));
    for (int corner = 0; corner < Corners; ++corner) {
        const Vec3 p = Shapes::BoxCorner(corner);
        BakedVertex& v = corners[corner];
        v.world = Vec3(box.model * Vec4(p, 1));
        v.normal = m * (glm::normalize(p) / glm::max(squaredScale, Vec3(1e-12f)));
        v.local = p;
        v.colour = box.colour;
        v.emissive = box.emissive;
    }
}

BakedBoxes::BakedBoxes() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    BakedAttribute(BakedSlot::World, 3, offsetof(BakedVertex, world));
    BakedAttribute(BakedSlot::Normal, 3, offsetof(BakedVertex, normal));
    BakedAttribute(BakedSlot::Local, 3, offsetof(BakedVertex, local));
    BakedAttribute(BakedSlot::Colour, 4, offsetof(BakedVertex, colour));
    BakedAttribute(BakedSlot::Emissive, 4, offsetof(BakedVertex, emissive));
    glGenBuffers(1, &elements_);
    // The element buffer binding is part of the bound vertex array, so binding vao_ later brings
    // elements_ back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements_);
    glBindVertexArray(0);
}

BakedBoxes::~BakedBoxes() {
    glDeleteBuffers(1, &elements_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void BakedBoxes::Update(const std::vector<MeshInstance>& boxes) {
    indices_.clear();
    const bool placed = boxes.size() == last_.size() &&
                        std::equal(boxes.begin(), boxes.end(), last_.begin(), SamePlace);
    // A move or a change in number lays out everything, since box i owns corners 8 * i to 8 * i +
    // 7.
    if (!placed) {
        corners_.resize(boxes.size() * Corners);
        for (size_t i = 0; i < boxes.size(); ++i) Lay(boxes[i], &corners_[i * Corners]);
        last_ = boxes;
        UploadCorners(0, boxes.size());
        return;
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (SameLook(boxes[i], last_[i])) continue;
        last_[i] = boxes[i];
        Lay(boxes[i], &corners_[i * Corners]);
        UploadCorners(i, 1);
    }
}

void BakedBoxes::UploadCorners(size_t firstBox, size_t boxes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const size_t first = firstBox * Corners, count = boxes * Corners;
    // Only a full layout can outgrow the buffer, as recolouring leaves the corner count alone; the
    // whole array is then sent, whatever range was asked for.
    if (corners_.size() > vertexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(BakedVertex)), corners_.data(),
                     GL_DYNAMIC_DRAW);
        vertexCapacity_ = corners_.size();
        return;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(BakedVertex)),
                    static_cast<GLsizeiptr>(count * sizeof(BakedVertex)), corners_.data() + first);
}

void BakedBoxes::FaceIndices(uint32_t base, int faces, std::vector<uint32_t>& into) {
    // Each set bit picks a face, whose four corners make the triangles 0-1-2 and 0-2-3: faces 5
    // (bits 0 and 2) adds 12 indices.
    for (int face = 0; face < 6; ++face) {
        if (!(faces & (1 << face))) continue;
        const uint32_t* c = Shapes::FaceCorners[face];
        into.insert(into.end(), {base + c[0], base + c[1], base + c[2], base + c[0], base + c[2], base + c[3]});
    }
}

void BakedBoxes::AddFaces(size_t box, int faces) { FaceIndices(static_cast<uint32_t>(box * Corners), faces, indices_); }

void BakedBoxes::UploadIndices() {
    if (indices_ == lastIndices_) return;
    lastIndices_ = indices_;
    glBindVertexArray(vao_);
    if (indices_.size() > indexCapacity_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_DYNAMIC_DRAW);
        indexCapacity_ = indices_.size();
    } else if (!indices_.empty()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                        indices_.data());
    }
    glBindVertexArray(0);
}

void BakedBoxes::Draw(size_t firstIndex, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    // The last argument is a byte offset into the element buffer: firstIndex 36 becomes 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    glBindVertexArray(0);
}

} // namespace eng
