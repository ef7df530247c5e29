// Sound clips as content assets: "sounds/wall.json" is a recipe, synthesised when first loaded.
#include "engine/audio/ClipRecipe.h"
#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/io/Files.h"

namespace eng {

namespace {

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
                                                                                  : recipe->Synthesize(name));
}

[[maybe_unused]] const bool audioClipLoaderRegistered = Assets::RegisterLoader(typeid(AudioClipData), LoadClip);

} // namespace

} // namespace eng
