#pragma once
// A batch of many boxes laid out once in world space, in one vertex buffer drawn with one call:
// a software renderer runs its whole vertex pipeline once per instance of an instanced draw, which
// for a board of thousands of eight-cornered tiles costs more than the tiles' pixels. The corners
// are laid out again only when the boxes move; a box that only changes colour (a mud square
// painted) has its own corners rewritten in place.
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/MeshInstance.h"

namespace eng {

// A box corner as the lit shader's baked stage reads it: what the instanced stage works out per
// vertex, worked out once.
struct BakedVertex {
    Vec3 world;
    Vec3 normal; // the corner's normal in the world, as the instanced stage gives it
    Vec3 local;  // the corner on the unit box, for the face's texture
    Vec4 colour;
    Vec4 emissive;
};

class BakedBoxes {
public:
    static constexpr int Corners = 8;
    // The corners of a unit box placed by the instance.
    static void Lay(const MeshInstance& box, BakedVertex* corners);
    // The triangles of the given faces of the box whose corners start at base, wound as Shapes'.
    static void FaceIndices(uint32_t base, int faces, std::vector<uint32_t>& into);

    BakedBoxes();
    ~BakedBoxes();
    BakedBoxes(const BakedBoxes&) = delete;
    BakedBoxes& operator=(const BakedBoxes&) = delete;

    // Brings the corners up to date with the boxes.
    void Update(const std::vector<MeshInstance>& boxes);
    // The faces to draw this frame: triangles of the given faces (Shapes' bits) of box number box,
    // added to the index list being built; Upload sends it.
    void AddFaces(size_t box, int faces);
    size_t indexCount() const { return indices_.size(); }
    void UploadIndices();
    void Draw(size_t firstIndex, size_t count) const;

private:
    void UploadCorners(size_t firstBox, size_t boxes);

    std::vector<MeshInstance> last_;
    std::vector<BakedVertex> corners_;
    std::vector<uint32_t> indices_, lastIndices_;
    unsigned vao_ = 0, vertices_ = 0, elements_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
};

} // namespace eng
