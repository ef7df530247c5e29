#pragma once
// The engine: owns the objects of the running scene, runs the frame loop and the lifecycle of
// components, and holds the subsystems (physics, animation, audio). One engine exists at a time
// and is reached through Engine::Get(), the way game code reaches the platform.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Template.h"

namespace eng {

class Assets;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    // Objects. A new object enters the scene at once (creation steps run if it is active).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
    GameObject& Instantiate(GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Destruction happens at the end of the frame; until then the object is pending.
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float delay);
    void DontDestroyOnLoad(GameObject& object);

    // Lookups.
    GameObject* Find(std::string_view nameOrPath) const; // active objects only
    // The object at a full path from its root ("Canvas/Panel/btOk"), shown or not (tests and
    // tools look at what the game keeps hidden).
    GameObject* FindAtPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    const std::vector<GameObject*>& roots() const { return roots_; }

    // Frame loop.
    void Frame(float dt);
    // Sends OnApplicationQuit to every enabled component of an active object, survivors of scene
    // changes too. The program's driver calls it once, as the program ends.
    void ApplicationQuit();
    // Sends OnApplicationPause to the same components, when the program goes to the background
    // (true) and when it comes back (false). The window calls it once per change.
    void ApplicationPause(bool paused);
    SceneManager& scenes() { return *scenes_; }
    template <class S>
    S& System() const; // a subsystem by type

    // For the scene loader and templates: objects built outside the scene enter it here.
    GameObject& CreateDetached(std::string name);
    GameObject& CloneDetached(GameObject& original) { return CloneTree(original); }
    // Copies of a scene's trees, as if it were built again: references between the trees lead to
    // the copies, and the components are made in the order the originals were, so colliders and
    // bodies keep the creation order that orders their messages and their moves.
    std::vector<GameObject*> CloneDetached(const std::vector<GameObject*>& originals);
    void EnterScene(const std::vector<GameObject*>& newRoots) { EnterRoots(newRoots); }
    void EnterScene(GameObject& root) {
        GameObject* const one = &root;
        EnterRoots({&one, 1});
    }
    void DestroyNow(GameObject& object);
    void StartSequence(Component& owner, Seq sequence);
    void ObjectMoved(GameObject& object);
    // Objects moved since the last call (for the physics); the list is cleared by the caller.
    const std::vector<GameObject*>& movedObjects() const { return moved_; }
    void ClearMoved();
    void Watch(GameObject& object) { object.watchMoves_ = true; }
    // A tree that never entered the scene (a template's prototype) is deleted with this.
    void DeleteDetached(GameObject& object);
    Assets& assets() { return *assets_; }
    void UnloadScene(); // destroys every object that does not survive scene changes
    void ClearAll();    // destroys every object, survivors too

private:
    // Calls a hook on every enabled component of an active object, survivors of scene changes too.
    template <class Hook>
    void TellEveryComponent(Hook hook);
    friend class GameObject;
    friend class Component;
    friend class Transform;
    class TreeMap;
    struct Running {
        Seq::Handle root;
        ObjectId owner;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        double time;
    };

    void Activated(Component& c);
    void Deactivated(Component& c);
    void DeliverActivity(size_t from);
    void QueueStart(Component& c);
    void AddHooks(Component& c);
    void RemoveHooks(Component& c);
    void ProcessStarts();
    void RunHook(int list);
    void RunSequences();
    void FlushDestroyed();
    void CompactHooks();
    // A copy's components are made tree by tree, each object's before its children's (a
    // template's copy), or in the order the originals were made (a scene's copy).
    enum class CopyOrder { Tree, AsMade };
    using ComponentCopies = std::vector<std::pair<Component*, GameObject*>>; // original, the copy's owner
    GameObject& CloneTree(GameObject& original);
    // Copies each original into copies[i]: as many as there are originals.
    void CloneTrees(std::span<GameObject* const> originals, CopyOrder order, GameObject** copies);
    void EnterRoots(std::span<GameObject* const> newRoots);
    GameObject& CopyObjects(GameObject& original, TreeMap& map, ComponentCopies& components);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    static void SetInScene(GameObject& object, bool inScene);
    static void MarkPending(GameObject& object);
    static void CallOnDestroy(GameObject& object);
    static void DeleteTree(GameObject* object);
    void Forget(GameObject& object);
    void PurgeSequences();

    static inline Engine* current_ = nullptr;
    static inline uint64_t engines_ = 0; // made in the run
    uint64_t serial_ = ++engines_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> hooks_[3];
    bool hooksDirty_ = false;
    std::vector<Handle<Component>> startQueue_, startBatch_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<Running> sequences_;
    std::vector<GameObject*> moved_;
    std::vector<ObjectId> activity_; // objects whose activity changed, waiting for their calls
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Assets> assets_;
};

// Components ask for a subsystem on every frame: what was found is kept for the engine it came
// from (an engine made later, perhaps at the same address, has a serial of its own).
template <class S>
S& Engine::System() const {
    static uint64_t foundIn = 0;
    static S* found = nullptr;
    if (foundIn == serial_) return *found;
    for (auto& s : subsystems_)
        if (auto* each = dynamic_cast<S*>(s.get())) {
            foundIn = serial_;
            found = each;
            return *each;
        }
    throw std::logic_error("subsystem not registered");
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (GameObject* root : roots_)
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> all;
    for (GameObject* root : roots_) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

// Shorthands game code uses, as it would on the platform.
inline GameObject* Find(std::string_view name) { return Engine::Get().Find(name); }
inline void Destroy(GameObject* object) { Engine::Get().Destroy(object); }
inline void Destroy(GameObject* object, float delay) { Engine::Get().Destroy(object, delay); }
inline GameObject& Instantiate(const Template& t, Transform* parent = nullptr) {
    return Engine::Get().Instantiate(t, parent);
}

} // namespace eng
