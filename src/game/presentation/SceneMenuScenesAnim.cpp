#include "game/presentation/SceneMenuScenesAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/SceneMenuScenes.h"

namespace presentation {

MUD_COMPONENT(SceneMenuScenesAnim) { t.Op("ActiveNextScene", &SceneMenuScenesAnim::ActiveNextScene); }

void SceneMenuScenesAnim::ActiveNextScene() { StartCoroutine(LoadChosenScene()); }

eng::Seq SceneMenuScenesAnim::LoadChosenScene() {
    co_await eng::Wait(LoadDelay);
    const SceneMenuScenes* menu = SceneMenuScenes::instance.Get();
    if (!menu) co_return;
    const std::shared_ptr<eng::AsyncOperation> load = eng::Engine::Get().scenes().LoadSceneAsync(menu->NameScene());
    eng::WaitUntil loaded([load] { return load->isDone; });
    co_await loaded;
}

} // namespace presentation
