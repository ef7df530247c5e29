/*
 * Start only launches the coroutine; the wait is spent there, and the scene load by index follows
 * it, both values coming from the registered fields.
 */
#include "game/presentation/AnimationSceneLogo.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace presentation {

MUD_COMPONENT(AnimationSceneLogo) {
    t.Field("time", &AnimationSceneLogo::time).Field("nextSceneBuild", &AnimationSceneLogo::nextSceneBuild);
}

void AnimationSceneLogo::Start() { StartCoroutine(MoveOnWhenDue()); }

eng::Seq AnimationSceneLogo::MoveOnWhenDue() {
    co_await eng::Wait(time);
    eng::Engine::Get().scenes().LoadScene(nextSceneBuild);
}

} // namespace presentation
