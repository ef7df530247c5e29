/*
 * Entering the trigger plays the cover animation, marks the game as ended and arms a countdown
 * that Update runs until it opens the level-choice panel.
 */
#include "game/presentation/TutorialWinGame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "game/board/GameManager.h"

namespace presentation {

MUD_COMPONENT(TutorialWinGame) {
    t.Field("animNextFases", &TutorialWinGame::animNextFases).Field("choseFase", &TutorialWinGame::choseFase);
}

void TutorialWinGame::OnTriggerEnter(eng::Collider&) {
    eng::Play(animNextFases, "LoadComplit");
    activeNextFase = true;
    if (board::GameManager* manager = board::GameManager::instance.Get()) manager->SetEndGame(true);
}

void TutorialWinGame::Update() {
    if (!activeNextFase) return;
    // With a fixed step of 0.02 s, say, the panel opens after about 50 frames, so the real wait
    // follows the frame rate.
    stopWatchFasesTime += eng::Time::fixedDeltaTime();
    if (stopWatchFasesTime < PanelDelay) return;
    eng::SetActive(choseFase, true);
    activeNextFase = false;
}

} // namespace presentation
