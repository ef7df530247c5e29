// Sound clips as content assets: "sounds/wall.json" is a recipe, synthesised when first loaded.
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/audio/ClipRecipe.h"
#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/io/Files.h"

namespace eng {

namespace {

// A clip's samples depend on its recipe alone, so a program that loads the same sounds again (the
// simulator plays level after level, each on a fresh engine) makes each recipe's samples once.
AudioClipData Synthesized(const ClipRecipe& recipe, const std::string& text, const std::string& name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, AudioClipData> made;
    const std::lock_guard lock(mutex);
    auto [clip, added] = made.try_emplace(text);
    if (added) clip->second = recipe.Synthesize(name);
    AudioClipData copy = clip->second;
    copy.name = name;
    return copy;
}

std::shared_ptr<void> LoadClip(const std::filesystem::path& file, const std::string& path) {
    std::string error;
    const std::optional<std::string> text = files::ReadText(file, &error);
    if (!text) throw LoadError(path, "", "", error);
    const std::optional<ClipRecipe> recipe = ClipRecipe::Parse(JsonRecord::Parse(*text, path), &error);
    if (!recipe) {
        // The recipe's messages begin with the file they name; the load error names it already.
        const std::string named = path + ": ";
        throw LoadError(path, "", "", error.rfind(named, 0) == 0 ? error.substr(named.size()) : error);
    }
    const std::string name = file.stem().string();
    return std::make_shared<AudioClipData>(ClipRecipe::synthesisedOnFirstPlay() ? recipe->Later(name)
                                                                                  : Synthesized(*recipe, *text, name));
}

[[maybe_unused]] const bool audioClipLoaderRegistered = Assets::RegisterLoader(typeid(AudioClipData), LoadClip);

} // namespace

} // namespace eng
