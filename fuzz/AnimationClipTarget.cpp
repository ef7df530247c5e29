// Animation clips as a designer may write them: read, or refused with the load error that names
// the file and the key; nothing else escapes.
#include "FuzzTargets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/AssetContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"

namespace fuzz {

int AnimationClip(const uint8_t* data, size_t size) {
    Quiet();
    const auto file = WriteInput("clip.json", data, size);
    eng::Engine engine;
    eng::AssetContext ctx(engine.assets(), "anims/fuzz.json");
    try {
        const eng::AnimationClip clip = eng::AnimationClip::Read(eng::ReadJsonFile(file), ctx);
        Require(clip.length >= 0, "a clip's length is not negative");
    } catch (const eng::LoadError&) {
    }
    return 0;
}

} // namespace fuzz
