/*
 * Runs the object trees of the scene: makes and copies objects, delivers their lifecycle hooks,
 * steps them each frame and takes them down. A tree is put together first and told of its activity
 * afterwards, which leads through Awake and OnEnable to the start queue, then Start and the lists
 * of frame hooks. Destroy only marks and queues; Frame deletes after the late step. Hooks may
 * create, switch or destroy objects, so the start, step and destroy lists hold handles, slots that
 * can be emptied, or ids, and are checked again at each use.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

namespace {
// Made on first use, so a subsystem registered during static initialisation finds the list ready.
std::vector<std::pair<int, SubsystemFactory>>& factories() {
    static std::vector<std::pair<int, SubsystemFactory>> list;
    return list;
}

constexpr int UpdateList = 0, FixedList = 1, LateList = 2;
constexpr unsigned HookBits[3] = {HookUpdate, HookFixedUpdate, HookLateUpdate};
constexpr unsigned AllHooks = HookUpdate | HookFixedUpdate | HookLateUpdate;
// Like the platform, a very long frame (a stall, a debugger) advances game time by at most this.
constexpr float MaxFrameStep = 1.0f / 3.0f;
} // namespace

bool RegisterSubsystem(int order, SubsystemFactory factory) {
    factories().emplace_back(order, std::move(factory));
    return true;
}

Engine::Engine() {
    if (current_) throw std::logic_error("only one engine may exist at a time");
    // Set before the factories run, so that a subsystem or the scene manager can already reach
    // this engine while being made.
    current_ = this;
    Time::Reset();
    auto list = factories();
    // Stable, so subsystems of equal order keep the order they were registered in. The same order
    // is used for their steps in every frame.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& entry : list) subsystems_.push_back(entry.second());
    scenes_ = std::make_unique<SceneManager>(*this);
    assets_ = std::make_unique<Assets>();
}

Engine::~Engine() {
    // Objects go first, while the subsystems and assets their last hooks may use still exist.
    ClearAll();
    // ClearAll ended the sequences whose owners are gone; what is left belongs to objects still
    // alive outside the roots.
    for (auto& r : sequences_)
        if (r.root) r.root.destroy();
    sequences_.clear();
    // The destructor of Assets deletes its trees through Engine::Get(), so this has to come before
    // current_ is cleared.
    assets_.reset();
    subsystems_.clear();
    current_ = nullptr;
}

// ---- objects --------------------------------------------------------------------------------

GameObject& Engine::CreateDetached(std::string name) { return *new GameObject(std::move(name)); }

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    GameObject& object = CreateDetached(std::move(name));
    // The parent is set before the object enters the scene, so its first hooks already see their
    // place in the tree.
    if (parent) object.transform().SetParent(parent, false);
    EnterScene(object);
    return object;
}

void Engine::SetInScene(GameObject& object, bool inScene) {
    object.inScene_ = inScene;
    for (Transform* c : object.transform().children()) SetInScene(c->gameObject(), inScene);
}

void Engine::EnterRoots(std::span<GameObject* const> newRoots) {
    for (GameObject* root : newRoots) {
        SetInScene(*root, true);
        if (!root->transform().parent()) AddRoot(*root);
    }
    // All the new trees are marked before a hook runs, so Awake in the first root can find objects
    // of the last. activity_ is shared like a stack: a hook that brings in more objects adds its
    // entries behind these, and from tells each call where its own begin.
    const size_t from = activity_.size();
    for (GameObject* root : newRoots) {
        const Transform* parent = root->transform().parent();
        root->MarkActivity(parent ? parent->gameObject().activeInHierarchy() : true, activity_);
    }
    DeliverActivity(from);
}

void Engine::AddRoot(GameObject& object) { roots_.push_back(&object); }

// Clearing everything takes the roots from the back and unloading a scene from the front: both
// find theirs at once.
void Engine::RemoveRoot(GameObject& object) {
    if (!roots_.empty() && roots_.back() == &object) return roots_.pop_back();
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
}

namespace {
// Originals and their copies, in the order they were copied, and an index by original that a
// reference asks once they are all made: open addressing on the pointer, so the index is one
// allocation and a lookup a probe or two, for a scene of thousands of parts too.
template <class T>
class Copies {
public:
    std::vector<std::pair<T*, T*>> inOrder;

    void Index() {
        // A power of two, so that a mask can wrap the index, and more than twice the entries, so
        // that an empty slot always ends a search: 3 entries give 8 slots, none gives 1.
        slots_.assign(std::bit_ceil(inOrder.size() * 2 + 1), {});
        for (const auto& entry : inOrder) slots_[Free(entry.first)] = entry;
    }
    T* Find(T* original) const {
        for (size_t i = Start(original);; i = Next(i)) {
            // A null original matches the first empty slot, whose copy is null as well, so null
            // references stay null.
            if (slots_[i].first == original) return slots_[i].second;
            if (!slots_[i].first) return original; // not part of the copy: unchanged
        }
    }

private:
    size_t Start(const T* original) const {
        // The low four bits hardly vary between heap addresses and are dropped; the multiplication
        // spreads the others, and the mask keeps the result within the slots.
        return (reinterpret_cast<uintptr_t>(original) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & (slots_.size() - 1);
    }
    size_t Next(size_t i) const { return (i + 1) & (slots_.size() - 1); }
    size_t Free(const T* original) const {
        size_t i = Start(original);
        while (slots_[i].first) i = Next(i);
        return i;
    }
    std::vector<std::pair<T*, T*>> slots_;
};
} // namespace

class Engine::TreeMap final : public Remapper {
public:
    Copies<GameObject> objects;
    Copies<Component> components;
    ComponentCopies toCopy; // the originals' components, with the copies that take them
    // The lists keep their capacity. The slots are left alone, since Index fills them afresh
    // before the next Find.
    void Clear() {
        objects.inOrder.clear();
        components.inOrder.clear();
        toCopy.clear();
    }
    GameObject* MapObject(GameObject* original) const override { return objects.Find(original); }
    Component* MapComponent(Component* original) const override { return components.Find(original); }
};

GameObject& Engine::CopyObjects(GameObject& original, TreeMap& map, ComponentCopies& components) {
    GameObject& copy = CreateDetached(original.name());
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.static_ = original.static_;
    copy.activeSelf_ = original.activeSelf_;
    Transform& t = copy.transform();
    t.localPosition_ = original.transform().localPosition();
    t.localRotation_ = original.transform().localRotation();
    t.localScale_ = original.transform().localScale();
    // Noted for the remapping in CloneTrees, which needs the pairs of the whole copy before it can
    // translate a reference.
    map.objects.inOrder.emplace_back(&original, &copy);
    copy.components_.reserve(original.components_.size());
    for (auto& c : original.components_) {
        // Cloning goes through the registered type, so a component without one, or whose type has
        // no clone function, stops the copy.
        if (!c->type_ || !c->type_->clone)
            throw std::logic_error("component of '" + original.name() + "' cannot be copied: type not registered");
        // Only noted here: CloneTrees makes the components later, since their order may run across
        // objects and trees.
        components.emplace_back(c.get(), &copy);
    }
    t.children_.reserve(original.transform().children().size());
    for (Transform* child : original.transform().children())
        CopyObjects(child->gameObject(), map, components).transform().SetParent(&t, false);
    return copy;
}

namespace {
// The lists one copy works in, kept from copy to copy: a board is hundreds of small copies, which
// then find their room made. A copy made while another is being readied works in lists of its own.
template <class Lists>
class Scratch {
public:
    Scratch() : lists_(kept_.inUse ? fresh_.emplace() : kept_.lists) {
        // Only the user of the kept lists raises the flag, and the destructor lowers it by the
        // same test, so a nested copy ending does not free lists still in use.
        if (&lists_ == &kept_.lists) kept_.inUse = true;
        lists_.Clear();
    }
    ~Scratch() {
        if (&lists_ == &kept_.lists) kept_.inUse = false;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    Lists& operator*() { return lists_; }

private:
    struct Kept {
        Lists lists;
        bool inUse = false;
    };
    static inline Kept kept_;
    // Declared before lists_, whose initialiser may create it: members are initialised in the
    // order of declaration.
    std::optional<Lists> fresh_;
    Lists& lists_;
};
} // namespace

void Engine::CloneTrees(std::span<GameObject* const> originals, CopyOrder order, GameObject** copies) {
    Scratch<TreeMap> scratch;
    TreeMap& map = *scratch;
    ComponentCopies& components = map.toCopy;
    // The objects of every tree are made before a component is, so each component has its owner
    // waiting and references between the trees can be followed too.
    for (GameObject* original : originals) *copies++ = &CopyObjects(*original, map, components);
    // Clones take new numbers as they are made, so going through the originals by age gives the
    // copies the same relative order, and a copy of the copies repeats it again.
    if (order == CopyOrder::AsMade) // no two components were made at once: no ties to keep in order
        std::sort(components.begin(), components.end(),
                  [](const auto& a, const auto& b) { return a.first->made_ < b.first->made_; });
    std::vector<std::pair<Component*, Component*>>& made = map.components.inOrder;
    made.reserve(components.size());
    for (const auto& [original, owner] : components) {
        std::unique_ptr<Component> clone = original->type_->clone(*original);
        // The copy constructor of Component carries over only the enabled flag, so the type is set
        // here; the loops below rely on it.
        clone->type_ = original->type_;
        made.emplace_back(original, clone.get());
        owner->Attach(std::move(clone));
    }
    // Indexed once all pairs are known; a pair added later would not be found.
    map.objects.Index();
    map.components.Index();
    // A reference to something inside the copied trees now leads to its copy; one to anything
    // outside keeps its target.
    for (const auto& [from, to] : made)
        if (to->type_->refs)
            for (const FieldInfo& field : to->type_->fields)
                if (field.remap) field.remap(to->type_->self(*to), map);
    // A loop of its own, so that a component being prepared sees the others with their references
    // already translated.
    for (const auto& [from, to] : made)
        if (to->type_->prepare) to->type_->prepare(*to);
}

GameObject& Engine::CloneTree(GameObject& original) {
    GameObject* const one = &original;
    GameObject* copy = nullptr;
    CloneTrees({&one, 1}, CopyOrder::Tree, &copy);
    return *copy;
}

std::vector<GameObject*> Engine::CloneDetached(const std::vector<GameObject*>& originals) {
    std::vector<GameObject*> copies(originals.size());
    CloneTrees(originals, CopyOrder::AsMade, copies.data());
    return copies;
}

GameObject& Engine::Instantiate(GameObject& original, Transform* parent) {
    GameObject& copy = CloneTree(original);
    if (parent) copy.transform().SetParent(parent, false);
    EnterScene(copy);
    return copy;
}

GameObject& Engine::Instantiate(const Template& original, Transform* parent) {
    if (!original.root) throw std::logic_error("instantiating an empty template '" + original.path + "'");
    return Instantiate(*original.root, parent);
}

GameObject& Engine::Instantiate(const Template& original, const Vec3& position, const Quat& rotation,
                                Transform* parent) {
    if (!original.root) throw std::logic_error("instantiating an empty template '" + original.path + "'");
    GameObject& copy = CloneTree(*original.root);
    if (parent) copy.transform().SetParent(parent, false);
    // Set once the parent is in place, and before the copy enters the scene, so Awake finds it
    // where it was asked for.
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    EnterScene(copy);
    return copy;
}

void Engine::MarkPending(GameObject& object) {
    // The whole subtree is marked: its components get no further Start or frame steps, and a later
    // Destroy of one of its children does nothing.
    object.pendingDestroy_ = true;
    for (Transform* c : object.transform().children()) MarkPending(c->gameObject());
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    MarkPending(*object);
    // Kept as an id, since the object may be deleted in another way before the queue is emptied,
    // for instance with its scene.
    destroyQueue_.push_back(object->id());
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay <= 0) return Destroy(object);
    // Counted in game time: asked at 10 with a delay of 2, it is due in the first flush at 12 or
    // later. The handle turns empty if the object goes earlier.
    delayed_.push_back({Handle<GameObject>(object), Time::time() + delay});
}

// The mark goes on the root because UnloadScene asks only roots, so the whole tree around the
// object survives.
void Engine::DontDestroyOnLoad(GameObject& object) { object.transform().root()->gameObject().persistent_ = true; }

template <class Hook>
void Engine::TellEveryComponent(Hook hook) {
    // Listed first: a handler may create or destroy objects.
    std::vector<Handle<Component>> listeners;
    for (GameObject* root : roots_)
        for (Component* c : root->GetComponentsInChildren<Component>()) listeners.emplace_back(c);
    // Asked again just before each call, so a component that an earlier handler destroyed or
    // switched off is passed over.
    for (const Handle<Component>& c : listeners)
        if (c && c->isActiveAndEnabled()) hook(*c);
}

void Engine::ApplicationQuit() {
    TellEveryComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::ApplicationPause(bool paused) {
    TellEveryComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::CallOnDestroy(GameObject& object) {
    // A component that never had Awake gets no OnDestroy either. Parents are told before their
    // children.
    for (auto& c : object.components_)
        if (c->awoken_) c->OnDestroy();
    for (Transform* child : object.transform().children()) CallOnDestroy(child->gameObject());
}

void Engine::Forget(GameObject& object) {
    // The hook lists and moved_ hold plain pointers, so the tree has to leave them before it is
    // deleted. The start queue holds handles and needs nothing here.
    for (auto& c : object.components_) RemoveHooks(*c);
    if (object.movedQueued_) {
        auto it = std::find(moved_.begin(), moved_.end(), &object);
        if (it != moved_.end()) moved_.erase(it);
        object.movedQueued_ = false;
    }
    for (Transform* child : object.transform().children()) Forget(child->gameObject());
}

// A deleted object leaves its parent's list of children as it is (only detaching changes it),
// so the list is read in place.
void Engine::DeleteTree(GameObject* object) {
    for (Transform* child : object->transform().children()) DeleteTree(&child->gameObject());
    delete object;
}

void Engine::DestroyNow(GameObject& object) {
    // OnDestroy runs while the tree is whole and still linked to its parent. Forget follows the
    // hooks, because a hook may put an object back into the engine's lists, and unlinking and
    // deleting come last.
    MarkPending(object);
    object.RefreshActive(false);
    CallOnDestroy(object);
    Forget(object);
    if (object.transform().parent())
        object.transform().Detach();
    else
        RemoveRoot(object);
    DeleteTree(&object);
}

void Engine::DeleteDetached(GameObject& object) {
    // No hooks are sent and the roots are not searched: this is for trees kept outside the scene,
    // such as the templates of Assets.
    Forget(object);
    if (object.transform().parent()) object.transform().Detach();
    DeleteTree(&object);
}

void Engine::FlushDestroyed() {
    for (size_t i = 0; i < delayed_.size();) {
        // An entry whose object has already gone counts as due; Destroy ignores the null and the
        // entry is removed. The small margin absorbs rounding in the summed time.
        if (!delayed_[i].object || delayed_[i].time <= Time::time() + 1e-6) {
            Destroy(delayed_[i].object.Get());
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may queue more objects. They land in the emptied queue while the batch is walked,
    // and the next round takes them, so all are gone before the flush ends.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(destroyQueue_);
        for (ObjectId id : batch)
            if (id.Alive()) DestroyNow(*ObjectTable::Get(id.index));
    }
}

void Engine::UnloadScene() {
    // OnDestroy may destroy other roots, and may queue a survivor for the end of the frame. What
    // the old scene's destroy and disable steps make on its way out goes with it.
    for (bool left = true; left;) {
        left = false;
        // A copy in handles, since DestroyNow changes roots_ and a hook may delete other roots.
        // The passes stop after one that finds nothing but persistent roots.
        const std::vector<Handle<GameObject>> old(roots_.begin(), roots_.end());
        for (const Handle<GameObject>& root : old)
            if (root && !root->persistent_) {
                DestroyNow(*root);
                left = true;
            }
    }
    // The owners have to be deleted by now, as only sequences of dead owners are ended; those of
    // persistent objects go on.
    PurgeSequences();
    for (auto& s : subsystems_) s->SceneUnloaded();
}

void Engine::ClearAll() {
    while (!roots_.empty()) DestroyNow(*roots_.back());
    // Persistent roots went too, so whatever is still queued or delayed is dropped instead of
    // being carried over.
    destroyQueue_.clear();
    delayed_.clear();
    PurgeSequences();
}

// ---- lookups --------------------------------------------------------------------------------

namespace {
GameObject* FindActive(GameObject& at, std::string_view name) {
    // An inactive object hides everything below it, so the search need not go further down.
    if (!at.activeInHierarchy()) return nullptr;
    if (at.name() == name) return &at;
    for (Transform* c : at.transform().children())
        if (GameObject* found = FindActive(c->gameObject(), name)) return found;
    return nullptr;
}

template <class Visit>
void ForEachObject(GameObject& at, Visit& visit) {
    visit(at);
    for (Transform* c : at.transform().children()) ForEachObject(c->gameObject(), visit);
}
} // namespace

GameObject* Engine::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        // A leading slash is dropped: "/A/B" is looked up as "A/B".
        if (rootName.empty()) return Find(nameOrPath.substr(1));
        for (GameObject* root : roots_) {
            // With a slash the first part must name a root, while a bare name is searched at any
            // depth. Several roots may share the name, so one lacking the rest of the path does
            // not end the search.
            if (root->name() != rootName || !root->activeInHierarchy()) continue;
            Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* root : roots_)
        if (GameObject* found = FindActive(*root, nameOrPath)) return found;
    return nullptr;
}

GameObject* Engine::FindAtPath(std::string_view path) const {
    const size_t slash = path.find('/');
    for (GameObject* root : roots_) {
        // Unlike Find, this also returns inactive objects, and a name without a slash means a root
        // only.
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    auto visit = [&](GameObject& o) {
        // Keeps the first match, a parent before its children and the roots in their order; later
        // objects are still visited but ignored.
        if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
    };
    for (GameObject* root : roots_) ForEachObject(*root, visit);
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto visit = [&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) found.push_back(&o);
    };
    for (GameObject* root : roots_) ForEachObject(*root, visit);
    return found;
}

// ---- lifecycle ------------------------------------------------------------------------------

void Engine::Activated(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched its object off; OnEnable then waits for the next activation.
        if (!c.owner_->activeInHierarchy()) return;
    }
    // A disabled component on an active object gets Awake but not OnEnable. enableSent_ keeps
    // OnEnable from coming twice without an OnDisable between.
    if (!c.enabled_ || c.enableSent_) return;
    c.enableSent_ = true;
    c.OnEnable();
    // OnEnable may have switched the component off again, in which case it must not be queued or
    // stepped.
    if (!c.isActiveAndEnabled() || !c.enableSent_) return;
    // Start comes once in a component's life; one that has had it goes straight back to the frame
    // hooks.
    if (c.started_)
        AddHooks(c);
    else
        QueueStart(c);
}

// Every object of a change already has its new activity, so a creation step sees the rest of its
// scene and its own children. Hooks may switch objects again: each call follows the current state.
void Engine::DeliverActivity(size_t from) {
    // Fixed here, because entries added by hooks during the loop are delivered and removed by the
    // nested call that added them.
    const size_t end = activity_.size();
    for (size_t i = from; i < end; ++i) {
        const ObjectId id = activity_[i];
        if (!id.Alive()) continue;
        GameObject& object = *ObjectTable::Get(id.index);
        // By index, with the size read each time, since a hook may add components to this very
        // object.
        for (size_t k = 0; k < object.components_.size(); ++k) {
            Component& c = *object.components_[k];
            if (object.activeInHierarchy_)
                Activated(c);
            else
                Deactivated(c);
        }
    }
    activity_.resize(from);
}

// A switched-off component keeps its places in the frame-step lists (it is skipped while off), so
// switching it on again neither moves it to the end nor calls it a second time in the same step.
void Engine::Deactivated(Component& c) {
    // OnDisable goes only to a component that had OnEnable, so the two stay balanced.
    if (!c.enableSent_) return;
    c.enableSent_ = false;
    c.OnDisable();
}

void Engine::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void Engine::ProcessStarts() {
    while (!startQueue_.empty()) {
        // A Start that creates objects fills the emptied queue, and the outer loop takes them
        // next, so they are started within this same call.
        startBatch_.swap(startQueue_);
        for (size_t i = 0; i < startBatch_.size(); ++i) {
            Component* c = startBatch_[i].Get();
            if (!c) continue;
            // Cleared before the checks: a component that is switched off now can be queued again
            // when it is next activated.
            c->startQueued_ = false;
            if (c->started_ || c->owner_->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a component switching itself off and on inside Start is not
            // queued a second time.
            c->started_ = true;
            c->Start();
            if (c->isActiveAndEnabled() && c->enableSent_ && !c->owner_->pendingDestroy_) AddHooks(*c);
        }
        startBatch_.clear();
    }
}

void Engine::AddHooks(Component& c) {
    const unsigned hooks = c.type_ ? c.type_->hooks : AllHooks;
    for (int k = 0; k < 3; ++k) {
        // A slot of 0 or more means it is already in that list. A component without a registered
        // type joins all three.
        if (!(hooks & HookBits[k]) || c.hookSlots_[k] >= 0) continue;
        c.hookSlots_[k] = static_cast<int>(hooks_[k].size());
        hooks_[k].push_back(&c);
    }
}

void Engine::RemoveHooks(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (c.hookSlots_[k] < 0) continue;
        // Emptied rather than erased: RunHook may be walking this list, and the other components'
        // slots are positions in it. CompactHooks closes the gaps.
        hooks_[k][static_cast<size_t>(c.hookSlots_[k])] = nullptr;
        c.hookSlots_[k] = -1;
        hooksDirty_ = true;
    }
}

void Engine::CompactHooks() {
    if (!hooksDirty_) return;
    hooksDirty_ = false;
    for (int k = 0; k < 3; ++k) {
        auto& list = hooks_[k];
        size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            // Entries slide forward in order and learn their new place: in a list of A, null, B,
            // the slot of B goes from 2 to 1. This must not happen while RunHook walks the list.
            c->hookSlots_[k] = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
}

void Engine::RunHook(int k) {
    auto& list = hooks_[k];
    // The size is read each time, so a component that joins the list during the step is still
    // called in it.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->enableSent_ || c->owner_->pendingDestroy_) continue;
        if (k == UpdateList)
            c->Update();
        else if (k == FixedList)
            c->FixedUpdate();
        else
            c->LateUpdate();
    }
}

// ---- timed sequences ------------------------------------------------------------------------

void Engine::StartSequence(Component& owner, Seq sequence) {
    // From here the engine owns the coroutine and has to destroy it, whether it ends at once or
    // later.
    Seq::Handle h = sequence.Release();
    if (!h) return;
    h.promise().root = &h.promise();
    // RunSequences resumes the leaf but asks the root whether all is done; at the start both are
    // this sequence.
    h.promise().leaf = h;
    h.resume();
    // A sequence that never waits has finished already and does not enter the list.
    if (h.done()) {
        h.destroy();
        return;
    }
    sequences_.push_back({h, owner.gameObject().id()});
}

void Engine::RunSequences() {
    for (size_t i = 0; i < sequences_.size(); ++i) {
        // A copy, because resuming may start another sequence and move the vector's contents.
        // Finished entries are only emptied in the loop and erased after it, which keeps the
        // indices steady.
        const Running r = sequences_[i];
        if (!r.root) continue;
        if (!r.owner.Alive()) {
            r.root.destroy();
            sequences_[i].root = {};
            continue;
        }
        // The sequence of an object waiting to be destroyed is not resumed; it is ended once the
        // object is gone.
        if (ObjectTable::Get(r.owner.index)->pendingDestroy_ || !Seq::Due(r.root.promise())) continue;
        r.root.promise().leaf.resume();
        if (r.root.done()) {
            r.root.destroy();
            sequences_[i].root = {};
        }
    }
    std::erase_if(sequences_, [](const Running& r) { return !r.root; });
}

void Engine::PurgeSequences() {
    for (auto& r : sequences_)
        if (r.root && !r.owner.Alive()) {
            r.root.destroy();
            r.root = {};
        }
    std::erase_if(sequences_, [](const Running& r) { return !r.root; });
}

// ---- the frame ------------------------------------------------------------------------------

void Engine::ObjectMoved(GameObject& object) {
    // The flag keeps an object in the list once, however often it moves before ClearMoved.
    if (object.movedQueued_) return;
    object.movedQueued_ = true;
    moved_.push_back(&object);
}

void Engine::ClearMoved() {
    for (GameObject* o : moved_) o->movedQueued_ = false;
    moved_.clear();
}

void Engine::Frame(float dt) {
    dt = std::min(dt, MaxFrameStep);
    ++Time::frameCount_;
    Time::deltaTime_ = dt;
    Time::time_ += dt;
    // Objects made since the last frame get their Start before any step of this one.
    ProcessStarts();
    // Fixed time catches up with game time in whole steps: with steps of 0.02, a first frame of
    // 0.05 runs two, and the 0.01 left over counts towards the next frame. The margin keeps
    // rounding from putting off a step that is exactly due.
    const double fixedDt = Time::fixedDeltaTime_;
    while (Time::fixedTime_ + fixedDt <= Time::time_ + 1e-9) {
        Time::fixedTime_ += fixedDt;
        Time::inFixedStep_ = true;
        RunHook(FixedList);
        for (auto& s : subsystems_) s->FixedStep(static_cast<float>(fixedDt));
        Time::inFixedStep_ = false;
        // What a fixed step created is started before the next step or the update.
        ProcessStarts();
    }
    ProcessStarts();
    RunHook(UpdateList);
    // Sequences resume between Update and LateUpdate, so the late hooks see what they changed.
    RunSequences();
    for (auto& s : subsystems_) s->AfterUpdate(dt);
    RunHook(LateList);
    // After the late hooks, so an object destroyed during Update can still be read by the others
    // until here. Compacting follows, when no list is being walked and the gaps left by the
    // deleted are known.
    FlushDestroyed();
    CompactHooks();
    for (auto& s : subsystems_) s->EndFrame();
    scenes_->EndFrame();
}

} // namespace eng
