// The broad phase of still colliders: whatever way its cells are found (the hash, or the table a
// dense board gets), a query reports every box that shares a cell with it, and only those, in the
// order they were filed; the contacts and the push-out of bodies depend on that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/SpatialGrid.h"

namespace {

using eng::Aabb;
using eng::SpatialGrid;
using eng::Vec3;

Aabb BoxAt(float x, float z, float halfX, float halfZ) { return {Vec3(x - halfX, 0, z - halfZ), Vec3(x + halfX, 1, z + halfZ)}; }

// What the grid must hold, kept the plain way: the boxes filed, in filing order, with removal
// moving the last one of a cell into the gap as the grid does.
class Reference {
public:
    void Insert(uint32_t item, const Aabb& box) { boxes_[item] = box; }
    void Remove(uint32_t item) { boxes_.erase(item); }
    // Items whose box shares a unit cell (centred on whole numbers) with the query box, and the
    // boxes too large to file by cell, which every query hears of.
    std::vector<uint32_t> Near(const Aabb& query) const {
        std::vector<uint32_t> near;
        for (const auto& [item, box] : boxes_)
            if (Large(box) || (Cells(box.min.x, box.max.x, query) && CellsZ(box.min.z, box.max.z, query)))
                near.push_back(item);
        return near;
    }

private:
    static int CellOf(float c) { return static_cast<int>(std::floor(c + 0.5f)); }
    static bool Overlaps(int lo, int hi, int qlo, int qhi) { return lo <= qhi && qlo <= hi; }
    static bool Large(const Aabb& box) {
        const int64_t cellsX = CellOf(box.max.x - 1e-4f) - CellOf(box.min.x + 1e-4f) + 1;
        const int64_t cellsZ = CellOf(box.max.z - 1e-4f) - CellOf(box.min.z + 1e-4f) + 1;
        return cellsX * cellsZ > 64;
    }
    // Boxes are filed a hair smaller than they are, so a tile with faces on cell borders stays in one cell.
    static bool Cells(float lo, float hi, const Aabb& q) {
        return Overlaps(CellOf(lo + 1e-4f), CellOf(hi - 1e-4f), CellOf(q.min.x), CellOf(q.max.x));
    }
    static bool CellsZ(float lo, float hi, const Aabb& q) {
        return Overlaps(CellOf(lo + 1e-4f), CellOf(hi - 1e-4f), CellOf(q.min.z), CellOf(q.max.z));
    }
    std::map<uint32_t, Aabb> boxes_;
};

std::vector<uint32_t> Found(const SpatialGrid& grid, const Aabb& query) {
    std::vector<uint32_t> found;
    grid.Query(query, [&](uint32_t item) { found.push_back(item); });
    return found;
}

std::vector<uint32_t> Distinct(std::vector<uint32_t> items) {
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

struct Layout {
    const char* name;
    int size;        // of the square the boxes are spread over
    int farAway;     // every how many boxes one lands far off the board (0: never)
};

class SpatialGridLayouts : public ::testing::TestWithParam<Layout> {};

// A board filed tile by tile with pillars, removals and boxes that span cells, checked against
// the reference after every change near the query; then boxes far off the board, which make the
// cells too sparse for a table.
TEST_P(SpatialGridLayouts, QueriesFindExactlyTheBoxesSharingTheirCells) {
    const Layout layout = GetParam();
    SpatialGrid grid;
    Reference reference;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-2, static_cast<float>(layout.size) + 2);
    uint32_t next = 0;
    std::vector<std::pair<uint32_t, Aabb>> filed;
    auto insert = [&](const Aabb& box) {
        grid.Insert(next, box);
        reference.Insert(next, box);
        filed.emplace_back(next++, box);
    };
    auto check = [&](const Aabb& query) {
        ASSERT_EQ(Distinct(Found(grid, query)), reference.Near(query))
            << layout.name << ": query at " << query.min.x << ", " << query.min.z;
    };
    for (int x = 0; x < layout.size; ++x)
        for (int z = 0; z < layout.size; ++z) {
            insert(BoxAt(static_cast<float>(x), static_cast<float>(z), 0.5f, 0.5f));
            if (layout.farAway && next % static_cast<uint32_t>(layout.farAway) == 0)
                insert(BoxAt(static_cast<float>(x) * 1000.0f, -static_cast<float>(z) * 700.0f, 0.5f, 0.5f));
            if ((x + z) % 5 == 0) insert(BoxAt(static_cast<float>(x) + 0.3f, static_cast<float>(z), 1.2f, 0.4f));
        }
    insert(BoxAt(0, 0, 40, 40)); // more cells than a box is filed in: kept in a list of its own
    for (int round = 0; round < 400; ++round) {
        const float x = spot(random), z = spot(random);
        if (round % 3 == 0 && !filed.empty()) {
            const size_t at = static_cast<size_t>(random() % filed.size());
            grid.Remove(filed[at].first, filed[at].second);
            reference.Remove(filed[at].first);
            filed.erase(filed.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (round % 3 == 1) {
            insert(BoxAt(x, z, 0.45f, 0.6f));
        }
        check(BoxAt(x, z, 0.402f, 0.402f));
        check(BoxAt(x, z, 1.5f, 0.1f));
    }
    check(BoxAt(-1000, -1000, 0.5f, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(Boards, SpatialGridLayouts,
                         ::testing::Values(Layout{"dense board", 24, 0}, Layout{"board with outliers", 24, 37},
                                           Layout{"single tile", 1, 0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A cell reports its boxes in the order they were filed, and a removal moves the cell's last
// box into the gap: the same with or without the table.
TEST(SpatialGrid, CellKeepsFilingOrder) {
    for (const bool dense : {true, false}) {
        SpatialGrid grid;
        if (!dense) grid.Insert(100, BoxAt(5000, 5000, 0.5f, 0.5f)); // too far for a table
        for (uint32_t item = 0; item < 4; ++item) grid.Insert(item, BoxAt(2, 3, 0.5f, 0.5f));
        grid.Remove(1, BoxAt(2, 3, 0.5f, 0.5f));
        EXPECT_EQ(Found(grid, BoxAt(2, 3, 0.1f, 0.1f)), (std::vector<uint32_t>{0, 3, 2})) << dense;
    }
}

} // namespace
