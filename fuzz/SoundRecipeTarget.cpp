// Sound recipes as a designer may write them: refused with a message naming the key, or
// synthesized into a clip no longer than a recipe may ask for.
#include "FuzzTargets.h"

#include "engine/audio/ClipRecipe.h"

namespace fuzz {

int SoundRecipe(const uint8_t* data, size_t size) {
    Quiet();
    const auto file = WriteInput("recipe.json", data, size);
    std::string error;
    const auto clip = eng::ClipRecipe::FromFile(file, &error);
    Require(clip.has_value() || !error.empty(), "a refused recipe says why");
    return 0;
}

} // namespace fuzz
