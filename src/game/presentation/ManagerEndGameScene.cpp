/*
 * Awake finds the overlay's animator and plays its opening. The return control stores the level
 * number, shows the overlay again with its closing animation and starts a coroutine that loads the
 * menu scene after ReturnDelay.
 */
#include "game/presentation/ManagerEndGameScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "game/data/BancoDeDados.h"
#include "game/data/PreferenceKeys.h"

namespace presentation {

MUD_COMPONENT(ManagerEndGameScene) {
    t.Field("goLoadAnim", &ManagerEndGameScene::goLoadAnim)
        .Op("ValorLevelPersistReturn", &ManagerEndGameScene::ValorLevelPersistReturn);
}

void ManagerEndGameScene::Awake() {
    // loadAnim is not a registered field: it is taken from the overlay here, and
    // ValorLevelPersistReturn relies on it later.
    if (eng::GameObject* overlay = goLoadAnim.Get()) loadAnim = overlay->GetComponent<eng::Animator>();
    eng::Play(loadAnim, "LoadDownBeginAnim");
}

void ManagerEndGameScene::ValorLevelPersistReturn(int persistLevel) {
    data::BancoDeDados::Store(data::PreferenceKeys::Levels, persistLevel);
    eng::SetActive(goLoadAnim, true);
    eng::Play(loadAnim, "LoadReturnMenu");
    StartCoroutine(ReturnWhenDue());
}

eng::Seq ManagerEndGameScene::ReturnWhenDue() {
    co_await eng::Wait(ReturnDelay);
    eng::Engine::Get().scenes().LoadScene(MenuReturnScene);
}

} // namespace presentation
