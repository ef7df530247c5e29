#pragma once
// Weak references to objects and components. A reference reads as absent once its object has been
// destroyed: every object has a slot in one table and a generation that grows when it dies.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class GameObject;
class Component;

class ObjectTable {
public:
    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Add(GameObject* object);       // returns the slot index
    static void Remove(uint32_t index);            // the object is dead from now on
    // Every weak reference asks this, so it reads the table in place.
    static bool Alive(uint32_t index, uint32_t generation) {
        return index < slots_.size() && slots_[index].generation == generation && slots_[index].object != nullptr;
    }
    static uint32_t Generation(uint32_t index) { return slots_[index].generation; }
    static GameObject* Get(uint32_t index) { return slots_[index].object; }

private:
    // Empty vectors are constant-initialised, so the table is ready before any other static
    // initialiser runs; slot 0 is added with the first object and never used, so a zero id is
    // always absent.
    static inline std::vector<Slot> slots_;
    static inline std::vector<uint32_t> freeList_;
};

// Id of a live object: slot plus generation.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool Alive() const { return generation != 0 && ObjectTable::Alive(index, generation); }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

ObjectId IdOfTarget(const GameObject* object);
ObjectId IdOfTarget(const Component* component);

// Handle<GameObject> or Handle<SomeComponent>: a pointer that checks its owner is still alive.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.Raw()), id_(other.Id()) {}

    T* Get() const { return id_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Handle<U>& other) const { return Get() == other.Get(); }

    // For the engine: the stored pointer and id, whether alive or not.
    T* Raw() const { return ptr_; }
    ObjectId Id() const { return id_; }

private:
    void Reset(T* target);
    T* ptr_ = nullptr;
    ObjectId id_;
};

template <class T>
void Handle<T>::Reset(T* target) {
    ptr_ = target;
    id_ = target ? IdOfTarget(target) : ObjectId{};
}

} // namespace eng
