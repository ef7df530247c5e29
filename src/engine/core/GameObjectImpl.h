#pragma once
// Template members of GameObject (kept apart so GameObject.h reads as its interface).
#include <type_traits>

namespace eng {

namespace detail {
// The component as a T, or null. Lookups by type run every frame and dynamic_cast walks the class
// tree on each call, so the answer for a registered type is kept, once per type it is asked of.
template <class T, class C>
T* As(C* c) {
    if constexpr (std::is_base_of_v<C, T>) {
        if (c->registered()) {
            static std::vector<signed char> isT; // by type index: 1 is a T, 0 is not, -1 not asked yet
            const size_t index = c->typeIndex();
            if (index >= isT.size()) isT.resize(index + 1, -1);
            if (isT[index] < 0) isT[index] = dynamic_cast<T*>(c) != nullptr;
            return isT[index] ? static_cast<T*>(c) : nullptr;
        }
    }
    return dynamic_cast<T*>(c);
}
} // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* found = detail::As<T>(c.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& results) const {
    results.clear();
    for (auto& c : components_)
        if (auto* t = detail::As<T>(c.get())) results.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
        if (auto* found = child->gameObject().template GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    AppendComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return;
    for (auto& c : components_)
        if (auto* t = detail::As<T>(c.get())) found.push_back(t);
    for (Transform* child : transform_.children())
        child->gameObject().AppendComponentsInChildren(found, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* found = t->gameObject().template GetComponent<T>()) return found;
    return nullptr;
}

} // namespace eng
