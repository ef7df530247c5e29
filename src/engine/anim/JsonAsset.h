#pragma once
// Reading small JSON content assets (clips, controllers, meshes) strictly: an entry is a JSON
// object whose every key is known, so a misspelt key stops the load instead of silently meaning
// "use the default".
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/AssetContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"

namespace eng {

// Fails (naming ctx.key + "." + the key) unless entry is an object of known keys only.
void CheckKeys(const Json& entry, std::initializer_list<std::string_view> known, LoadContext& ctx);
// "tracks[2]": the key of an item of a list, for error messages.
std::string ItemKey(std::string_view list, size_t index);

// Loads assets of type T from their JSON files with `static T T::Read(const Json&, LoadContext&)`.
template <class T>
bool RegisterJsonAsset() {
    return Assets::RegisterLoader(typeid(T), [](const std::filesystem::path& file, const std::string& path) {
        AssetContext ctx(Engine::Get().assets(), path);
        return std::shared_ptr<void>(std::make_shared<T>(T::Read(ReadJsonFile(file), ctx)));
    });
}

} // namespace eng
