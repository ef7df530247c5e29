#pragma once
// Template members of GameObject (kept apart so GameObject.h reads as its interface).
#include <type_traits>

namespace eng {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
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
        if (auto* t = dynamic_cast<T*>(c.get())) results.push_back(t);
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
    if (!includeInactive && !activeInHierarchy_ && inScene_) return found;
    found = GetComponents<T>();
    for (Transform* child : transform_.children()) {
        auto more = child->gameObject().template GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* found = t->gameObject().template GetComponent<T>()) return found;
    return nullptr;
}

} // namespace eng
