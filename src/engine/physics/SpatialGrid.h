#pragma once
// The broad phase for colliders that stay put: a hash of unit cells over the board plane (x, z),
// each cell a column that holds every box reaching into it. The hash probes open addresses, so
// that a lookup is a multiply and a compare or two. Cells are centred on whole numbers,
// so a unit tile at a whole-number position sits in one cell. Boxes spanning many cells are kept
// in a short list of their own instead. Where the cells in use fill most of the rectangle around
// them, as a board's tiles do, a table over that rectangle finds a cell's list in one step
// instead of the hash. Lookups allocate nothing; a box is reported once per cell it shares with
// the query, so callers drop repeats.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Aabb.h"

namespace eng {

class SpatialGrid {
public:
    void Insert(uint32_t item, const Aabb& box);
    void Remove(uint32_t item, const Aabb& box); // box as it was inserted

    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const;
    // Visits the cells along a ray in order, then the large boxes. visit(item) returns the
    // distance of the nearest hit so far; cells beyond it are not visited.
    template <class Visit>
    void Walk(const Vec3& origin, const Vec3& direction, float maxDistance, Visit&& visit) const;

private:
    struct Span {
        int x0, z0, x1, z1;
        int64_t cellCount() const { return int64_t(x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    static constexpr int64_t MaxCellsPerBox = 64;
    static int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate + 0.5f)); }
    static uint64_t Key(int x, int z) { return uint64_t(uint32_t(x)) << 32 | uint32_t(z); }
    static Span SpanOf(const Aabb& box);
    struct Slot {
        uint64_t key = 0;
        uint32_t list = NoList;
    };
    static constexpr uint32_t NoList = ~0u;
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
    uint32_t ListOf(uint64_t key) const;
    std::vector<uint32_t>& ListFor(int x, int z); // adds the cell when it is new
    void Grow();
    // Takes a new cell into the bounds and the table, growing the table's rectangle (with room to
    // spare, so that a board filed row by row rebuilds it a few times only) or dropping the table
    // while the cells are too sparse for it.
    void NoteCell(int x, int z, uint32_t list);
    void RebuildTable(bool growX0, bool growX1, bool growZ0, bool growZ1);
    bool InTable(int x, int z) const { return x >= tableX0_ && x <= tableX1_ && z >= tableZ0_ && z <= tableZ1_; }
    size_t TableIndex(int x, int z) const {
        return static_cast<size_t>(int64_t(x - tableX0_) * (tableZ1_ - tableZ0_ + 1) + (z - tableZ0_));
    }
    const std::vector<uint32_t>* Cell(int x, int z) const;
    // Clips a ray to the occupied cells; false when it misses them.
    bool Clip(const Vec3& origin, const Vec3& direction, float& t0, float& t1) const;

    std::vector<Slot> slots_; // a power of two of them, at most half in use
    int shift_ = 64;
    std::vector<std::vector<uint32_t>> lists_;
    std::vector<uint32_t> large_;
    bool empty_ = true;
    int minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0; // cells ever used
    std::vector<uint32_t> table_; // list of each cell of the rectangle below; empty when unused
    int tableX0_ = 0, tableZ0_ = 0, tableX1_ = -1, tableZ1_ = -1;
};

inline uint32_t SpatialGrid::ListOf(uint64_t key) const {
    if (slots_.empty()) return NoList;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask)
        if (slots_[i].list == NoList || slots_[i].key == key) return slots_[i].list;
}

inline const std::vector<uint32_t>* SpatialGrid::Cell(int x, int z) const {
    const uint32_t list = !table_.empty() ? table_[TableIndex(x, z)] : ListOf(Key(x, z));
    return list == NoList ? nullptr : &lists_[list];
}

template <class Visit>
void SpatialGrid::Query(const Aabb& box, Visit&& visit) const {
    for (uint32_t item : large_) visit(item);
    if (empty_) return;
    const int x0 = std::max(CellOf(box.min.x), minX_), x1 = std::min(CellOf(box.max.x), maxX_);
    const int z0 = std::max(CellOf(box.min.z), minZ_), z1 = std::min(CellOf(box.max.z), maxZ_);
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z)
            if (const auto* items = Cell(x, z))
                for (uint32_t item : *items) visit(item);
}

template <class Visit>
void SpatialGrid::Walk(const Vec3& origin, const Vec3& direction, float maxDistance, Visit&& visit) const {
    float limit = maxDistance;
    for (uint32_t item : large_) limit = visit(item);
    float t = 0, end = maxDistance;
    if (empty_ || !Clip(origin, direction, t, end)) return;
    // Step from cell to cell; cell k spans [k - 0.5, k + 0.5).
    const Vec3 start = origin + direction * t;
    int x = std::clamp(CellOf(start.x), minX_, maxX_), z = std::clamp(CellOf(start.z), minZ_, maxZ_);
    const int stepX = direction.x > 0 ? 1 : -1, stepZ = direction.z > 0 ? 1 : -1;
    constexpr float Never = std::numeric_limits<float>::infinity();
    auto firstBorder = [&](float o, float d, int cell, int step) {
        if (d == 0) return Never;
        const float border = static_cast<float>(step > 0 ? cell + 1 : cell) - 0.5f;
        return (border - o) / d;
    };
    float nextX = firstBorder(origin.x, direction.x, x, stepX), nextZ = firstBorder(origin.z, direction.z, z, stepZ);
    const float deltaX = direction.x == 0 ? Never : 1.0f / std::abs(direction.x);
    const float deltaZ = direction.z == 0 ? Never : 1.0f / std::abs(direction.z);
    while (true) {
        if (const auto* items = Cell(x, z))
            for (uint32_t item : *items) limit = visit(item);
        const float leave = std::min(nextX, nextZ);
        if (leave > end || leave > limit) return;
        if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
            if (x < minX_ || x > maxX_) return;
        } else {
            z += stepZ;
            nextZ += deltaZ;
            if (z < minZ_ || z > maxZ_) return;
        }
    }
}

} // namespace eng
