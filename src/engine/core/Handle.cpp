#include "engine/core/Handle.h"

namespace eng {

std::vector<ObjectTable::Slot>& ObjectTable::slots() {
    static std::vector<Slot> table(1); // slot 0 is never used, so a zero id is always absent
    return table;
}

std::vector<uint32_t>& ObjectTable::freeList() {
    static std::vector<uint32_t> list;
    return list;
}

uint32_t ObjectTable::Add(GameObject* object) {
    auto& table = slots();
    auto& free = freeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.size());
        table.push_back({});
    }
    table[index].object = object;
    return index;
}

void ObjectTable::Remove(uint32_t index) {
    auto& slot = slots()[index];
    slot.object = nullptr;
    ++slot.generation;
    freeList().push_back(index);
}

} // namespace eng
