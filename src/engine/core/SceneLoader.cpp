/*
 * Turns scene and template JSON into trees of detached objects, and applies override entries to
 * objects that exist already. Builder walks the entries and creates or changes objects, while
 * BuildContext holds the place being read, for error messages, and the queue of references.
 * References wait in that queue until ResolveAll, because an entry may name an object that comes
 * later in the file. A scene's base is built before its own entries, so that overrides find their
 * targets. A finished scene is kept as a prototype, and callers receive clones of it.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/JsonFault.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Quote.h"

namespace eng {

namespace {

// Deeper than any content nests, and shallow enough for the library's copies and writes of a value,
// which recurse.
constexpr int MaxJsonDepth = 512;

// Not a Json::exception, so ReadJsonFile can catch it apart from the library's own faults.
struct TooDeep {};

bool RefuseDeepValues(int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost value opens at depth 0, so 512 levels pass and the 513th is refused. Throwing
    // stops the parse at once; returning false would only drop the value and read on.
    if (opens && depth >= MaxJsonDepth) throw TooDeep{};
    return true;
}

} // namespace

Json ReadJsonFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are in the file, so the parser's byte position matches
    // the text in which the line and column are counted.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(file.string(), "", "", "file not found");
    std::stringstream stream;
    stream << in.rdbuf();
    const std::string text = stream.str();
    // No result here may mean a fault or just JSON the quick reader does not know, so the same
    // text goes to the library's parser, which decides.
    if (std::optional<Json> quick = JsonReader::Read(text)) return std::move(*quick);
    try {
        return Json::parse(text, RefuseDeepValues);
    } catch (const TooDeep&) {
        throw LoadError(file.string(), "", "", "values nest deeper than " + std::to_string(MaxJsonDepth) + " levels");
    } catch (const Json::parse_error& e) {
        throw LoadError(file.string(), "", "", JsonParseFaultText(e, text));
    } catch (const Json::exception& e) {
        throw LoadError(file.string(), "", "", "not valid JSON: " + JsonFaultText(e));
    }
}

// Climbs from the object to its root and puts each parent's name in front, giving "Root/Arm/Hand".
// The names are not quoted or escaped, and siblings of one name share a path.
std::string ScenePath(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

namespace {

// Every field in `fields` but the one named `skip` (a key of the object itself, not of its type).
void LoadFieldsExcept(const TypeInfo& type, void* self, const Json& fields, LoadContext& ctx, std::string_view skip) {
    if (!fields.is_object()) ctx.Fail("expected {field: value}");
    // The key on entry is the prefix for the field names: "Portal" becomes "Portal.broPortal". It
    // is kept here because the key is rewritten for every field, and it is put back at the end for
    // the caller.
    const std::string typeKey = ctx.key;
    for (auto& [name, value] : fields.items()) {
        if (!skip.empty() && name == skip) continue;
        if (typeKey.empty()) ctx.key = name;
        else ctx.key.assign(typeKey).append(".").append(name);
        const FieldInfo* field = type.FindField(name);
        if (!field) ctx.Fail("unknown field of " + type.name);
        // Must come before the load: it drops the references queued by an earlier reading of this
        // field, and would drop the new ones if it came after.
        ctx.ReadingField(self, *field);
        try {
            // A loader may ask the JSON value for the wrong type; the library's exception is
            // turned into a LoadError that names the field.
            field->load(self, value, ctx);
        } catch (const Json::exception& e) {
            ctx.Fail(JsonFaultText(e));
        }
    }
    ctx.key = typeKey;
}

// The state of one load. Builder keeps file, objectPath, key and current up to date as it reads;
// Defer copies them into each queued fix-up, and ResolveAll puts them back before running it.
// Lookups depend on current too, since relative paths start from it.
class BuildContext final : public LoadContext {
public:
    // The list of roots is held by pointer and grows during the build, so a lookup sees the roots
    // built so far. It must outlive the context.
    BuildContext(Engine& engine, std::vector<GameObject*>* roots) : engine_(engine), roots_(roots) {}

    GameObject* templateRoot = nullptr;
    GameObject* current = nullptr;
    const SceneLoader::Resolver* resolver = nullptr; // objects already in the scene, when set

    void Defer(std::function<void(LoadContext&)> fix) override {
        // The place is copied, since the shared strings will have moved on to other entries by the
        // time the fix-up runs.
        fixes_.push_back({std::move(fix), file, objectPath, key, current, reading_});
        deferring_.insert(reading_);
    }

    // Only fields that queued fix-ups are remembered: reading any other field again drops nothing.
    void ReadingField(const void* owner, const FieldInfo& field) override {
        reading_ = {owner, &field};
        // Say a base scene points a field at "A" and an override points it at "B": the second
        // reading removes the fix-up for "A", so "A" is neither looked up nor able to fail. The
        // set spares a search of the whole queue for fields that queued nothing.
        if (deferring_.erase(reading_)) std::erase_if(fixes_, [&](const Fix& f) { return f.field == reading_; });
    }

    GameObject* ResolveObject(const std::string& path) override {
        GameObject* found = Lookup(path);
        if (!found) Fail("no object at '" + path + "'");
        return found;
    }

    Template LoadTemplate(const std::string& path) override {
        try {
            return engine_.assets().LoadTemplate(path);
        } catch (const LoadError& e) {
            // The inner error names the place within the template; the new one puts the place that
            // refers to it in front, so the message shows both.
            Fail(std::string("template '") + path + "': " + e.what());
        }
    }

    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override {
        try {
            return engine_.assets().Load(type, path);
        } catch (const LoadError& e) {
            Fail(std::string("asset '") + path + "': " + e.what());
        }
    }

    void ResolveAll() {
        // Objects may have been added or removed since the last lookup, and the index would still
        // show the old children.
        StructureChanged();
        // A fix-up must not call Defer, because adding to the queue can move the elements this
        // loop is walking.
        for (auto& fix : fixes_) {
            file = fix.file;
            objectPath = fix.objectPath;
            key = fix.key;
            current = fix.self.Get();
            if (current) fix.run(*this); // no fix-up for an object that an override removed
        }
        fixes_.clear();
    }

    // Lookups index children by name as they go; building and removing objects drops the index.
    void StructureChanged() { childrenByName_.clear(); }

    // Finds the object a path names, or null. "." and "./" start from the current object. Other
    // paths go to the resolver when one is set; in a template they start below its root, so
    // "Arm/Hand" leaves out the root's name; in a scene the first name is that of a root.
    GameObject* Lookup(std::string_view path) {
        if (path == ".") return current;
        if (path.starts_with("./")) return Below(current, path.substr(2));
        if (resolver) return (*resolver)(path);
        if (templateRoot) return Below(templateRoot, path);
        const size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        // Roots may share a name, so a root that lacks the rest of the path does not end the
        // search; the next of that name is tried.
        for (GameObject* root : *roots_) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            if (GameObject* found = Below(root, path.substr(slash + 1))) return found;
        }
        return nullptr;
    }

    Engine& engine() { return engine_; }

private:
    // Like Transform::Find: the first child of each name, a name at a time.
    GameObject* Below(GameObject* from, std::string_view path) {
        if (path == ".") return from;
        // Takes one name per round: "Arm/Hand" finds "Arm", then "Hand" below it. A missing child
        // ends the walk with null, and an empty path gives the starting object, so an empty path
        // in a template names its root.
        while (from && !path.empty()) {
            const size_t slash = path.find('/');
            from = ChildNamed(*from, path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return from;
    }

    GameObject* ChildNamed(GameObject& parent, std::string_view name) {
        auto [children, fresh] = childrenByName_.try_emplace(&parent);
        // The children are indexed at the first lookup below this parent. emplace leaves an
        // existing entry alone, so the first of several children with one name wins.
        if (fresh)
            for (Transform* c : parent.transform().children()) children->second.emplace(c->gameObject().name(), &c->gameObject());
        const auto found = children->second.find(name);
        return found == children->second.end() ? nullptr : found->second;
    }

    // A field of one component or record.
    struct FieldSlot {
        const void* owner = nullptr;
        const FieldInfo* field = nullptr;
        bool operator==(const FieldSlot&) const = default;
    };
    struct FieldSlotHash {
        size_t operator()(const FieldSlot& s) const {
            return std::hash<const void*>()(s.owner) * 31 + std::hash<const void*>()(s.field);
        }
    };
    struct Fix {
        std::function<void(LoadContext&)> run;
        std::string file, objectPath, key;
        // A handle and not a pointer, because an override may delete the object before the queue
        // is run.
        Handle<GameObject> self;
        FieldSlot field; // the field whose reading queued it
    };
    Engine& engine_;
    std::vector<GameObject*>* roots_;
    std::vector<Fix> fixes_;
    FieldSlot reading_;
    std::unordered_set<FieldSlot, FieldSlotHash> deferring_;
    // The inner keys are views of names, not copies, so the index must be dropped before it is
    // used again after objects are renamed or deleted.
    std::unordered_map<const GameObject*, std::unordered_map<std::string_view, GameObject*>> childrenByName_;
};

// Builds objects from JSON entries and changes existing ones, calling itself through Children for
// the levels below. It reports faults through the context, so the context's place must be set
// before a value is read.
class Builder {
public:
    explicit Builder(BuildContext& ctx) : ctx_(ctx) {}

    GameObject& Build(const Json& spec, Transform* parent) {
        if (!spec.is_object()) ctx_.Fail("an object entry must be a JSON object");
        std::string name = Name(spec);
        GameObject* object;
        if (const auto path = spec.find("template"); path != spec.end()) {
            // The path is put together by hand because the object does not exist until its
            // template has loaded, and a failure to load must already name it.
            ctx_.objectPath = parent ? ScenePath(parent->gameObject()) + "/" + name : name;
            ctx_.key = "template";
            if (!path->is_string()) ctx_.Fail("expected a template path");
            Template t = ctx_.LoadTemplate(path->get<std::string>());
            object = &ctx_.engine().CloneDetached(*t.root);
            object->SetName(std::move(name));
        } else {
            object = &ctx_.engine().CreateDetached(std::move(name));
        }
        // The parent is set before the keys are read, so that ScenePath gives the full path in
        // errors.
        if (parent) object->transform().SetParent(parent, false);
        try {
            Apply(*object, spec, false);
        } catch (...) {
            // The caller has not received this root yet and so cannot delete it in its own
            // clean-up.
            if (!parent) ctx_.engine().DeleteDetached(*object); // a child goes with its root
            throw;
        }
        return *object;
    }

    // The keys of an entry; an override's "remove" is the entry's own, not the object's. Errors name
    // the object by its path, or by `shown` when given.
    void Apply(GameObject& object, const Json& spec, bool overriding, const std::string* shown = nullptr) {
        const std::string path = shown ? *shown : ScenePath(object); // names and parents stay as they are while it is read
        // The library keeps an object's keys sorted, so they come in alphabetical order and not as
        // written: "children" are built before "components" are filled, and "position" follows
        // both.
        for (auto& [keyText, value] : spec.items()) {
            const std::string_view key = keyText;
            // Set again for each key, since reading components or children moves the context to
            // other places.
            At(object, path, keyText);
            // These keys are read elsewhere: the name and template in Build, the override mark by
            // whoever chose this path. They are passed over so that they do not count as unknown.
            if (key == "name" || key == "override" || key == "template" || (overriding && key == "remove")) continue;
            if (key == "tag") object.SetTag(Text(value));
            else if (key == "layer") object.SetLayer(Layer(value));
            else if (key == "active") object.SetActive(Flag(value));
            else if (key == "static") object.SetStatic(Flag(value));
            else if (key == "position") object.transform().SetLocalPosition(Vector(value));
            else if (key == "rotation") object.transform().SetLocalEulerAngles(Vector(value));
            else if (key == "scale") object.transform().SetLocalScale(Vector(value));
            else if (key == "components") Components(object, path, value);
            else if (key == "children") Children(object, path, value);
            else ctx_.Fail("unknown key");
        }
    }

    // An override entry: change (or remove) an object built before.
    void Override(GameObject* target, const Json& spec, const std::string& path) {
        if (!target) {
            ctx_.objectPath = path;
            ctx_.key = "override";
            ctx_.Fail("no object at '" + path + "' to override");
        }
        // Removal is decided first, and the other keys of such an entry are not read. References
        // the object had queued are skipped later by ResolveAll.
        if (spec.value("remove", false)) {
            ctx_.engine().DeleteDetached(*target);
            return;
        }
        Apply(*target, spec, true);
    }

private:
    void At(GameObject& object, const std::string& path, const std::string& key) {
        ctx_.objectPath = path;
        ctx_.current = &object;
        ctx_.key = key;
    }

    std::string Name(const Json& spec) {
        // Set first so that the failure below names "name" and not the key read before it.
        ctx_.key = "name";
        const auto name = spec.find("name");
        if (name == spec.end() || !name->is_string()) ctx_.Fail("every object needs a name");
        return name->get<std::string>();
    }

    std::string Text(const Json& v) {
        std::string s;
        codec::LoadString(s, v, ctx_);
        return s;
    }
    bool Flag(const Json& v) {
        bool b = false;
        codec::LoadBool(b, v, ctx_);
        return b;
    }
    int Layer(const Json& v) {
        int layer = 0;
        codec::LoadInt(layer, v, ctx_);
        if (layer < 0 || layer > 31) ctx_.Fail("layers are 0..31");
        return layer;
    }
    Vec3 Vector(const Json& v) {
        Vec3 out;
        // The codec fills three floats in a row, starting at x.
        codec::LoadFloats(&out[0], 3, v, ctx_);
        return out;
    }

    void Components(GameObject& object, const std::string& path, const Json& value) {
        if (!value.is_object()) ctx_.Fail("expected {\"Type\": {fields}}");
        for (auto& [typeName, fields] : value.items()) {
            At(object, path, typeName);
            const TypeInfo* type = Registry::Find(typeName);
            if (!type || type->isRecord) ctx_.Fail("unknown component type");
            if (fields.is_array()) {
                // A list adds one new component per element, even in an override: two elements add
                // two components beside those already there.
                for (auto& each : fields) Fill(object, path, *type, object.AddComponent(*type), each);
                continue;
            }
            // The plain form changes the component that is there, for example one that came with a
            // template, and adds one only when there is none. Fields that the entry leaves out are
            // not touched.
            Component* existing = object.GetComponent(*type);
            Fill(object, path, *type, existing ? *existing : object.AddComponent(*type), fields);
        }
    }

    // "enabled" is the component's own switch, unless its type has a field of that name; every
    // other key is a field of its type.
    void Fill(GameObject& object, const std::string& path, const TypeInfo& type, Component& c, const Json& fields) {
        At(object, path, type.name);
        // Fields that are not a JSON object count as having no "enabled" key; LoadFieldsExcept
        // then refuses them with its own message.
        const auto enabled = fields.is_object() ? fields.find("enabled") : fields.end();
        if (enabled == fields.end() || type.FindField("enabled"))
            return LoadFieldsExcept(type, type.self(c), fields, ctx_, {});
        ctx_.key = type.name + ".enabled";
        c.SetEnabled(Flag(*enabled));
        // Back to the bare type name, which LoadFieldsExcept takes as its prefix; otherwise a
        // field would be shown as "Type.enabled.field".
        ctx_.key = type.name;
        LoadFieldsExcept(type, type.self(c), fields, ctx_, "enabled");
    }

    void Children(GameObject& object, const std::string& path, const Json& list) {
        if (!list.is_array()) ctx_.Fail("expected a list of objects");
        // Counts lists within lists: with 64 of them open, one more is refused, even when it is
        // empty.
        if (depth_ >= MaxObjectDepth)
            ctx_.Fail("objects nest deeper than " + std::to_string(MaxObjectDepth) + " levels");
        ++depth_;
        for (auto& child : list) {
            if (child.is_object() && child.value("override", false)) {
                const std::string below = Name(child);
                // Searches the live tree and not the context's index, which may be out of date
                // while children are being built.
                Transform* t = object.transform().Find(below);
                Override(t ? &t->gameObject() : nullptr, child, path + "/" + below);
            } else {
                Build(child, &object.transform());
            }
        }
        --depth_;
    }

    // Far deeper than any scene or template needs, and shallow enough for the call stack.
    static constexpr int MaxObjectDepth = 64;
    BuildContext& ctx_;
    int depth_ = 0; // of the children being built; a failed load drops the builder
};

constexpr size_t MaxBaseDepth = 8;

// "a -> b -> c": the scenes whose bases are being read, outermost first.
std::string Chain(const std::vector<std::string>& names, const std::string& last) {
    std::string chain;
    for (const std::string& name : names) chain += name + " -> ";
    return chain + last;
}

// chain holds the scenes that name this one as their base, outermost first.
void LoadSceneInto(Builder& builder, BuildContext& ctx, std::vector<GameObject*>& roots,
                   const std::filesystem::path& scenesDir, const std::string& name, std::vector<std::string>& chain) {
    const std::filesystem::path file = scenesDir / (name + ".json");
    const Json& scene = ctx.engine().assets().SceneFile(file);
    const std::string shown = "scenes/" + name + ".json";
    ctx.file = shown;
    ctx.objectPath.clear();
    if (!scene.is_object()) ctx.Fail("a scene file is a JSON object");
    for (auto& [key, value] : scene.items()) {
        ctx.key = key;
        if (key != "base" && key != "objects") ctx.Fail("unknown key");
    }
    if (scene.contains("base")) {
        ctx.key = "base";
        if (!scene["base"].is_string()) ctx.Fail("expected the name of a scene");
        const std::string base = scene["base"].get<std::string>();
        // The name comes from content, so it is checked before it is joined to the scenes folder.
        if (!Assets::IsContentPath(base)) ctx.Fail("the base " + Quoted(base) + " is not a scene of the content folder");
        if (!std::filesystem::is_regular_file(scenesDir / (base + ".json"))) ctx.Fail("no scene " + Quoted(base));
        // Added before the search, so that a scene naming itself is found too: "a" with base "a"
        // fails with "a -> a". Without this check the recursion would go round until the depth
        // limit.
        chain.push_back(name);
        if (std::find(chain.begin(), chain.end(), base) != chain.end())
            ctx.Fail("scenes are each other's bases: " + Chain(chain, base));
        // The chain holds the scenes that have a base, so eight bases below the first scene pass
        // and a ninth fails.
        if (chain.size() > MaxBaseDepth)
            ctx.Fail("bases nest deeper than " + std::to_string(MaxBaseDepth) + ": " + Chain(chain, base));
        // The base's objects join the same list of roots first, which lets the overrides below
        // find them.
        LoadSceneInto(builder, ctx, roots, scenesDir, base, chain);
        chain.pop_back();
        // Reading the base left its own file name in the context; errors from here on belong to
        // this scene again.
        ctx.file = shown;
    }
    if (!scene.contains("objects")) return;
    ctx.key = "objects";
    if (!scene["objects"].is_array()) ctx.Fail("expected a list of objects");
    for (auto& spec : scene["objects"]) {
        ctx.objectPath.clear();
        if (spec.is_object() && spec.value("override", false)) {
            const std::string path = spec.value("name", std::string());
            // Entries before this one may have built or removed objects, so the lookup must start
            // from a fresh index.
            ctx.StructureChanged();
            GameObject* target = ctx.Lookup(path);
            // A root to be removed leaves the list before it is deleted; otherwise the clean-up
            // after a failure would delete it again, and lookups would visit it.
            if (target && !target->transform().parent() && spec.value("remove", false))
                std::erase(roots, target);
            builder.Override(target, spec, path);
        } else {
            roots.push_back(&builder.Build(spec, nullptr));
        }
    }
}

// path holds the object's shown path on the way in, and is given back as it came.
void CheckEach(LoadContext& ctx, GameObject& object, std::string& path) {
    for (const std::unique_ptr<Component>& component : object.components()) {
        // Components without a registered type or without a check of their own are passed over;
        // their object's children are still visited.
        if (!component->registered() || !component->type().check) continue;
        const TypeInfo& type = component->type();
        ctx.objectPath = path;
        ctx.key = type.name;
        type.check(*component, ctx);
    }
    const size_t length = path.size();
    for (Transform* child : object.transform().children()) {
        path.append("/").append(child->gameObject().name());
        CheckEach(ctx, child->gameObject(), path);
        // One string serves the whole walk: cutting it back to the object's own length makes it
        // ready for the next child.
        path.resize(length);
    }
}

} // namespace

// Runs the type checks over a whole tree, parents before children, and stops at the first that
// fails. The context has no roots, so a check can look up relative paths only from a current
// object, and none is set here.
void SceneLoader::CheckObjects(Engine& engine, const std::string& file, GameObject& root, const std::string& shownRoot) {
    std::vector<GameObject*> none;
    BuildContext ctx(engine, &none);
    ctx.file = file;
    std::string path = shownRoot;
    CheckEach(ctx, root, path);
}

void SceneLoader::LoadFields(const TypeInfo& type, void* self, const Json& fields, LoadContext& ctx) {
    LoadFieldsExcept(type, self, fields, ctx, {});
}

std::vector<GameObject*> SceneLoader::LoadScene(Engine& engine, const std::filesystem::path& scenesDir,
                                                const std::string& name) {
    const std::filesystem::path file = scenesDir / (name + ".json");
    const std::vector<GameObject*>* prototype = engine.assets().ScenePrototype(file);
    // The first load of a scene builds it and hands it to the assets; while they hold it, later
    // loads skip the files. Even the first caller gets a clone, so changes made in play do not
    // reach the prototype.
    if (!prototype) prototype = &engine.assets().KeepScenePrototype(file, Build(engine, scenesDir, name));
    return engine.CloneDetached(*prototype);
}

std::vector<GameObject*> SceneLoader::Build(Engine& engine, const std::filesystem::path& scenesDir,
                                            const std::string& name) {
    std::vector<GameObject*> roots;
    BuildContext ctx(engine, &roots);
    Builder builder(ctx);
    try {
        std::vector<std::string> chain;
        LoadSceneInto(builder, ctx, roots, scenesDir, name, chain);
        ctx.ResolveAll();
        // Checks come after ResolveAll, so that they see references filled in. Objects from a base
        // are reported under this scene's file, since overrides may have changed them.
        for (GameObject* root : roots) CheckObjects(engine, "scenes/" + name + ".json", *root, root->name());
    } catch (...) {
        // Nobody else holds these detached roots yet. The one being built when the failure came is
        // not in the list; Builder has deleted it.
        for (GameObject* root : roots) engine.DeleteDetached(*root);
        throw;
    }
    return roots;
}

// Applies entries to objects that exist already, each paired with its target by the caller.
// Nothing is undone on failure: the entries before the failing one stay applied, and the queued
// references are not resolved.
void SceneLoader::ApplyOverrides(Engine& engine, const std::string& file, const std::vector<LiveOverride>& overrides,
                                 const Resolver& resolve) {
    std::vector<GameObject*> none;
    BuildContext ctx(engine, &none);
    ctx.file = file;
    ctx.resolver = &resolve;
    Builder builder(ctx);
    for (const LiveOverride& each : overrides) {
        ctx.objectPath = each.shownPath;
        if (!each.entry->is_object()) ctx.Fail("an entry must be a JSON object");
        // Passed as overriding, so a "remove" key is accepted but does nothing here; removal is
        // not done by Apply.
        builder.Apply(*each.object, *each.entry, true, &each.shownPath);
    }
    // Waits for the last entry, so that a reference may name something an earlier or later entry
    // changes.
    ctx.ResolveAll();
}

GameObject& SceneLoader::LoadTemplate(Engine& engine, const std::filesystem::path& file, const std::string& path) {
    const Json spec = ReadJsonFile(file);
    std::vector<GameObject*> none;
    BuildContext ctx(engine, &none);
    ctx.file = "templates/" + path + ".json";
    Builder builder(ctx);
    GameObject* root = nullptr;
    try {
        root = &builder.Build(spec, nullptr);
        // Set before ResolveAll, because absolute paths in a template are looked up below this
        // root, and the list of roots is empty.
        ctx.templateRoot = root;
        ctx.ResolveAll();
    } catch (...) {
        // Still null when Build itself failed, as Build deletes its own unfinished root; set when
        // a reference could not be resolved.
        if (root) engine.DeleteDetached(*root);
        throw;
    }
    return *root;
}

} // namespace eng
