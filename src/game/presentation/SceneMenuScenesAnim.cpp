/*
 * Runs the hand-over as one coroutine that reads the scene name only after the delay, polls the
 * load once a frame and then releases it. The name comes from SceneMenuScenes::instance, so
 * without a menu the coroutine ends and nothing loads. The bar is optional: ShowProgress skips a
 * missing image.
 */
#include "game/presentation/SceneMenuScenesAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/presentation/SceneMenuScenes.h"

namespace presentation {

MUD_COMPONENT(SceneMenuScenesAnim) {
    t.Field("progressBar", &SceneMenuScenesAnim::progressBar)
        .Op("ActiveNextScene", &SceneMenuScenesAnim::ActiveNextScene);
}

void SceneMenuScenesAnim::ActiveNextScene() { StartCoroutine(LoadChosenScene()); }

eng::Seq SceneMenuScenesAnim::LoadChosenScene() {
    co_await eng::Wait(LoadDelay);
    const SceneMenuScenes* menu = SceneMenuScenes::instance.Get();
    if (!menu) co_return;
    const std::shared_ptr<eng::AsyncOperation> load = eng::Engine::Get().scenes().LoadSceneAsync(menu->NameScene());
    // The new scene waits until the bar has been seen full for a frame.
    load->allowSceneActivation = false;
    // With activation held back, progress stops at ReadyProgress and isDone stays false, so a wait
    // for isDone alone would not end here.
    while (!load->isDone && load->progress < ReadyProgress) {
        ShowProgress(load->progress);
        co_await eng::Wait(0);
    }
    ShowProgress(1);
    co_await eng::Wait(0);
    load->allowSceneActivation = true;
    eng::WaitUntil loaded([load] { return load->isDone; });
    co_await loaded;
}

void SceneMenuScenesAnim::ShowProgress(float progress) {
    if (eng::UiImage* bar = progressBar.Get()) bar->SetFillAmount(progress);
}

} // namespace presentation
