#pragma once
// Base of every component. The engine calls the hooks a component type overrides (and only those:
// the type registry records which ones a type has, so objects without a frame step cost nothing).
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Seq.h"

namespace eng {

class Collider;
struct Collision;
struct TypeInfo;

class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& name() const { return owner_->name(); }
    const std::string& tag() const { return owner_->tag(); }
    bool CompareTag(std::string_view t) const { return owner_->CompareTag(t); }
    const TypeInfo& type() const { return *type_; }
    // Whether its type describes itself in the registry (a test's plain component may not).
    bool registered() const { return type_ != nullptr; }
    size_t typeIndex() const { return typeIndex_; } // of a registered type: its TypeInfo::index
    // Whether the component's type overrides a hook of those the registry notes (Hook); a type
    // that was never registered is taken to override them all.
    bool Overrides(unsigned hook) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

    template <class T>
    T* GetComponent() const { return owner_->GetComponent<T>(); }

    // Starts a timed sequence owned by this component's object: it runs at once up to its first
    // wait, and ends with the object (or with the scene).
    void StartCoroutine(Seq sequence);

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // The program is about to end (window closed, a quit request, a termination signal, the end of
    // a headless run): the last chance to keep what the player did.
    virtual void OnApplicationQuit() {}
    // The program went to the background (its window lost the focus or was minimised: true) or
    // came back (false). The player is away: a good moment to pause and to keep what they did.
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Physics messages: collisions carry the other body's object, triggers the other collider.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    Component() : made_(NextMade()) {}
    // Copies made from templates take the field values only; the engine attaches them afresh.
    Component(const Component& other) : enabled_(other.enabled_), made_(NextMade()) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Engine;
    friend class GameObject;
    static uint64_t NextMade();
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    size_t typeIndex_ = 0; // type_'s, kept beside it as the component is attached
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableSent_ = false; // OnEnable delivered and not yet balanced by OnDisable
    int hookSlots_[3] = {-1, -1, -1}; // places in the engine's update / fixed / late lists, from Start to destruction
    uint64_t made_; // the order components were made in, which a copy of a whole scene repeats
};

} // namespace eng
