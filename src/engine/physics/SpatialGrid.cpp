#include "engine/physics/SpatialGrid.h"

#include <bit>

namespace eng {

namespace {
// Boxes are filed as if a hair smaller, so that a tile whose faces lie on cell borders stays in
// one cell; queries come in grown by the contact margin, which is larger than the hair.
constexpr float Hair = 1e-4f;
} // namespace

SpatialGrid::Span SpatialGrid::SpanOf(const Aabb& box) {
    Span span{CellOf(box.min.x + Hair), CellOf(box.min.z + Hair), CellOf(box.max.x - Hair), CellOf(box.max.z - Hair)};
    const Vec3 middle = box.center();
    if (span.x1 < span.x0) span.x0 = span.x1 = CellOf(middle.x);
    if (span.z1 < span.z0) span.z0 = span.z1 = CellOf(middle.z);
    return span;
}

std::vector<uint32_t>& SpatialGrid::ListFor(uint64_t key) {
    if ((lists_.size() + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    size_t i = Home(key);
    while (slots_[i].list != NoList && slots_[i].key != key) i = (i + 1) & mask;
    if (slots_[i].list == NoList) {
        slots_[i] = {key, static_cast<uint32_t>(lists_.size())};
        lists_.emplace_back();
    }
    return lists_[slots_[i].list];
}

void SpatialGrid::Grow() {
    std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
    old.swap(slots_);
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
        for (int z = span.z0; z <= span.z1; ++z) ListFor(Key(x, z)).push_back(item);
    if (empty_) {
        minX_ = span.x0, minZ_ = span.z0, maxX_ = span.x1, maxZ_ = span.z1;
        empty_ = false;
        return;
    }
    minX_ = std::min(minX_, span.x0), minZ_ = std::min(minZ_, span.z0);
    maxX_ = std::max(maxX_, span.x1), maxZ_ = std::max(maxZ_, span.z1);
}

void SpatialGrid::Remove(uint32_t item, const Aabb& box) {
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
        float enter = (low[i] - o[i]) / d[i], leave = (high[i] - o[i]) / d[i];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    return t0 <= t1;
}

} // namespace eng
