#pragma once
// A scene object: name, tag, layer, activity, a transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
struct TypeInfo;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool isStatic() const { return static_; }
    void SetStatic(bool value) { static_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    ObjectId id() const { return id_; }
    // Kept through scene changes (see Engine::DontDestroyOnLoad; set on roots).
    bool persistent() const { return persistent_; }
    // Destroyed (or waiting for the end of the frame to be destroyed).
    bool pendingDestroy() const { return pendingDestroy_; }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    Component& AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into a list the caller keeps, emptied first: no allocation once it has the room.
    template <class T>
    void GetComponents(std::vector<T*>& results) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;

private:
    friend class Engine;
    friend class Transform;
    friend class SceneLoader;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    // Sets the new activity of this subtree and lists the objects whose activity changed.
    void MarkActivity(bool parentActive, std::vector<ObjectId>& changed);
    // This object's components of type T and then its children's, depth first, onto found.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // becomes true when the object enters the scene
    bool inScene_ = false;           // templates and objects being built are not in the scene
    bool pendingDestroy_ = false;
    bool persistent_ = false;        // survives scene changes
    bool watchMoves_ = false;        // the engine wants to hear when this object moves
    bool movedQueued_ = false;
    ObjectId id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace eng

#include "engine/core/GameObjectImpl.h"
