/*
 * Ties an object to its slot in the object table, attaches components and works out activity down
 * the tree. A change of activity first marks the whole affected subtree and is then handed to the
 * engine as a list of ids, so delivery starts from a settled tree. Attaching to an object that is
 * already active tells the engine at once.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ObjectId IdOfTarget(const GameObject* object) { return object->id(); }
// A component is tracked by its owner's id, so handles to it turn absent when the owner dies.
ObjectId IdOfTarget(const Component* component) { return component->gameObject().id(); }

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {
    id_.index = ObjectTable::Add(this);
    id_.generation = ObjectTable::Generation(id_.index);
}

// This runs before the members are destroyed, so handles to this object already read as absent
// while its components go.
GameObject::~GameObject() { ObjectTable::Remove(id_.index); }

Component& GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.create();
    component->type_ = &type; // saves Attach the registry lookup by C++ type
    return Attach(std::move(component));
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    if (!c.type_) c.type_ = Registry::Find(typeid(c));
    if (c.type_) c.typeIndex_ = c.type_->index;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) Engine::Get().Activated(c);
    return c;
}

// Matches the exact registered type only; the template version also finds derived types.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->type_ == &type) return c.get();
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    Engine& engine = Engine::Get();
    // The engine's list may already hold entries, so only those from this position on belong to
    // this change.
    const size_t from = engine.activity_.size();
    MarkActivity(parentActive, engine.activity_);
    engine.DeliverActivity(from);
}

void GameObject::MarkActivity(bool parentActive, std::vector<ObjectId>& changed) {
    const bool now = inScene_ && activeSelf_ && parentActive;
    // Descendants depend on this object only through this value, so if it stays the same the whole
    // subtree can be skipped, as with a switched-off child when its parent is toggled.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(id_);
    for (Transform* child : transform_.children()) child->gameObject().MarkActivity(now, changed);
}

} // namespace eng
