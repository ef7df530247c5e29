#pragma once
// What a field needs while it is read from content: where it is (for error messages), how to
// find the objects and components a reference names, and how to reach templates and assets.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/JsonFwd.h"
#include "engine/core/LoadError.h"
#include "engine/core/Template.h"

namespace eng {

class Component;
class GameObject;
struct FieldInfo;

class LoadContext {
public:
    virtual ~LoadContext() = default;

    std::string file;
    std::string objectPath;
    std::string key;

    [[noreturn]] void Fail(const std::string& reason) const { throw LoadError(file, objectPath, key, reason); }
    // Fails naming a field below the current key ("Portal" -> "Portal.broPortal").
    [[noreturn]] void FailAt(const std::string& field, const std::string& reason) const {
        throw LoadError(file, objectPath, key.empty() ? field : key + "." + field, reason);
    }

    // References are resolved once every object of the load exists; Defer queues the fix-up and
    // remembers where it came from, so that an unresolved path still names the right place.
    virtual void Defer(std::function<void(LoadContext& at)> fix) = 0;
    // A field of `owner` is about to be read. When it was read before (a base scene's value that an
    // override replaces), the references that reading queued are dropped with it.
    virtual void ReadingField(const void* /*owner*/, const FieldInfo& /*field*/) {}
    virtual GameObject* ResolveObject(const std::string& path) = 0;      // fails when absent
    virtual Template LoadTemplate(const std::string& path) = 0;
    virtual std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) = 0;
};

// Maps references from an original tree to its copy (template instantiation).
class Remapper {
public:
    virtual ~Remapper() = default;
    virtual GameObject* MapObject(GameObject* original) const = 0;     // unchanged if outside the tree
    virtual Component* MapComponent(Component* original) const = 0;
};

} // namespace eng
