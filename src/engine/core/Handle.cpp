/*
 * Hands out table slots and takes them back for reuse, the most recently freed first.
 */
#include "engine/core/Handle.h"

namespace eng {

uint32_t ObjectTable::Add(GameObject* object) {
    if (slots_.empty()) slots_.emplace_back();
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return index;
}

void ObjectTable::Remove(uint32_t index) {
    Slot& slot = slots_[index];
    slot.object = nullptr;
    // An id made with generation 1 no longer matches once the slot is at 2, even after another
    // object moves in.
    ++slot.generation;
    freeList_.push_back(index);
}

} // namespace eng
