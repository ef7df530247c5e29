/*
 * Files boxes under the unit cells of the x, z plane they reach into, and takes them out again.
 * ListFor finds or makes a cell's list through the hash in slots_; NoteCell then widens the used
 * bounds and keeps table_, a direct index over a rectangle of cells, in step. Both slots_ and
 * table_ hold positions in lists_, which never shrinks, so a list's number stays good. Insert and
 * Remove must get the same cells from SpanOf, hence the need for an unchanged box.
 */
#include "engine/physics/SpatialGrid.h"

#include <bit>
#include <limits>

namespace eng {

namespace {
// Boxes are filed as if a hair smaller, so that a tile whose faces lie on cell borders stays in
// one cell; queries come in grown by the contact margin, which is larger than the hair.
constexpr float Hair = 1e-4f;
} // namespace

// A unit tile at x = 3 reaches from 2.5 to 3.5; drawn in by the hair, both ends give cell 3, where
// a bare 3.5 would give cell 4.
SpatialGrid::Span SpatialGrid::SpanOf(const Aabb& box) {
    Span span{CellOf(box.min.x + Hair), CellOf(box.min.z + Hair), CellOf(box.max.x - Hair), CellOf(box.max.z - Hair)};
    const Vec3 middle = box.center();
    // A box thinner than two hairs can turn inside out on a border: flat at x = 0.5, it gets x0 =
    // 1 and x1 = 0. Its middle then picks one cell, so that it is still filed.
    if (span.x1 < span.x0) span.x0 = span.x1 = CellOf(middle.x);
    if (span.z1 < span.z0) span.z0 = span.z1 = CellOf(middle.z);
    return span;
}

std::vector<uint32_t>& SpatialGrid::ListFor(int x, int z) {
    // Growing comes before the probe, since it moves the slots; the free half it keeps is what
    // ends the probe loop.
    if ((lists_.size() + 1) * 2 > slots_.size()) Grow();
    const uint64_t key = Key(x, z);
    const size_t mask = slots_.size() - 1;
    size_t i = Home(key);
    while (slots_[i].list != NoList && slots_[i].key != key) i = (i + 1) & mask;
    if (slots_[i].list == NoList) {
        slots_[i] = {key, static_cast<uint32_t>(lists_.size())};
        lists_.emplace_back();
        NoteCell(x, z, slots_[i].list);
    }
    return lists_[slots_[i].list];
}

void SpatialGrid::NoteCell(int x, int z, uint32_t list) {
    if (empty_) {
        minX_ = maxX_ = x, minZ_ = maxZ_ = z;
        empty_ = false;
    }
    minX_ = std::min(minX_, x), minZ_ = std::min(minZ_, z);
    maxX_ = std::max(maxX_, x), maxZ_ = std::max(maxZ_, z);
    if (InTable(x, z)) {
        table_[TableIndex(x, z)] = list;
        return;
    }
    const bool hadTable = !table_.empty();
    RebuildTable(hadTable && x < tableX0_, hadTable && x > tableX1_, hadTable && z < tableZ0_, hadTable && z > tableZ1_);
}

void SpatialGrid::RebuildTable(bool growX0, bool growX1, bool growZ0, bool growZ1) {
    constexpr int64_t Low = std::numeric_limits<int>::min(), High = std::numeric_limits<int>::max();
    const int64_t spanX = int64_t(maxX_) - minX_ + 1, spanZ = int64_t(maxZ_) - minZ_ + 1;
    // Only the side that was outgrown gets spare room: with cells 0 to 9 in the table, a new cell
    // 10 makes spanX 11 and x1 = 15. The sums are 64-bit so that they can be clamped to the range
    // of int.
    const int64_t x0 = std::max(Low, minX_ - (growX0 ? spanX / 2 : 0)), x1 = std::min(High, maxX_ + (growX1 ? spanX / 2 : 0));
    const int64_t z0 = std::max(Low, minZ_ - (growZ0 ? spanZ / 2 : 0)), z1 = std::min(High, maxZ_ + (growZ1 ? spanZ / 2 : 0));
    const double area = static_cast<double>(x1 - x0 + 1) * static_cast<double>(z1 - z0 + 1);
    table_.clear();
    tableX0_ = tableZ0_ = 0, tableX1_ = tableZ1_ = -1;
    // With 100 lists the table may have up to 656 entries. Beyond that it stays empty with an
    // inside-out rectangle, and lookups go through the hash.
    if (area > 4.0 * static_cast<double>(lists_.size()) + 256) return;
    tableX0_ = static_cast<int>(x0), tableX1_ = static_cast<int>(x1);
    tableZ0_ = static_cast<int>(z0), tableZ1_ = static_cast<int>(z1);
    table_.assign(static_cast<size_t>(area), NoList);
    for (const Slot& slot : slots_)
        if (slot.list != NoList)
            table_[TableIndex(static_cast<int>(static_cast<uint32_t>(slot.key >> 32)), static_cast<int>(static_cast<uint32_t>(slot.key)))] = slot.list;
}

void SpatialGrid::Grow() {
    std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    // Home keeps the top bits of the product: 64 slots give a shift of 58, hence indices 0 to 63.
    shift_ = 64 - std::countr_zero(slots_.size());
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.list == NoList) continue;
        size_t i = Home(slot.key);
        while (slots_[i].list != NoList) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void SpatialGrid::Insert(uint32_t item, const Aabb& box) {
    const Span span = SpanOf(box);
    if (span.cellCount() > MaxCellsPerBox) {
        large_.push_back(item);
        return;
    }
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z) ListFor(x, z).push_back(item);
}

void SpatialGrid::Remove(uint32_t item, const Aabb& box) {
    // The last item fills the gap, so a list keeps no order; an item that is not there changes
    // nothing.
    auto drop = [item](std::vector<uint32_t>& items) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return;
        *it = items.back();
        items.pop_back();
    };
    const Span span = SpanOf(box);
    if (span.cellCount() > MaxCellsPerBox) return drop(large_);
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z)
            if (const uint32_t list = ListOf(Key(x, z)); list != NoList) drop(lists_[list]);
}

bool SpatialGrid::Clip(const Vec3& origin, const Vec3& direction, float& t0, float& t1) const {
    const float low[2] = {static_cast<float>(minX_) - 0.5f, static_cast<float>(minZ_) - 0.5f};
    const float high[2] = {static_cast<float>(maxX_) + 0.5f, static_cast<float>(maxZ_) + 0.5f};
    const float o[2] = {origin.x, origin.z}, d[2] = {direction.x, direction.z};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (o[i] < low[i] || o[i] > high[i]) return false;
            continue;
        }
        // Narrows the caller's t0 and t1 by one axis at a time. For cells 0 to 9, a ray from x =
        // -2.5 with direction 1 enters at 2 and leaves at 12.
        float enter = (low[i] - o[i]) / d[i], leave = (high[i] - o[i]) / d[i];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    return t0 <= t1;
}

} // namespace eng
