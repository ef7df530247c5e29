/*
 * Compares the object's position with its start each frame and takes two steps, each guarded by a
 * flag that is cleared once the step is done. Start records the starting column and finds the
 * display's animator, and ActiveTutorial shows the display and allows the first step.
 */
#include "game/presentation/TutorialPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"

namespace presentation {

MUD_COMPONENT(TutorialPlayer) {
    t.Field("uiTutorial", &TutorialPlayer::uiTutorial)
        .Field("desabledLoad", &TutorialPlayer::desabledLoad)
        .Field("blActiveTutorial", &TutorialPlayer::blActiveTutorial)
        .Field("blActiveTutorialOne", &TutorialPlayer::blActiveTutorialOne)
        .Field("desabledTutorial", &TutorialPlayer::desabledTutorial)
        .Op("ActiveTutorial", &TutorialPlayer::ActiveTutorial);
}

void TutorialPlayer::Start() {
    if (eng::GameObject* display = uiTutorial.Get()) anTutorial = display->GetComponent<eng::Animator>();
    // Only the column is taken from the scene; the row is the constant StartRow. From x 3, z 1, a
    // move to z 2 swaps the hint and a move to x 4 hides the display.
    myPosition = {transform().position().x, StartRow};
}

void TutorialPlayer::ActiveTutorial() {
    blActiveTutorial = true;
    eng::SetActive(uiTutorial, true);
}

// The animal rests on whole cells, so the exact comparisons see a move as soon as it starts.
void TutorialPlayer::Update() {
    if (!desabledTutorial) return;
    const eng::Vec3 at = transform().position();
    if (blActiveTutorial && blActiveTutorialOne && at.z != StartRow) {
        eng::Play(anTutorial, "TutorialEmpty");
        eng::SetActive(desabledLoad, false);
        blActiveTutorialOne = false;
    }
    if (at.x != myPosition.x) {
        eng::SetActive(uiTutorial, false);
        desabledTutorial = false;
    }
}

} // namespace presentation
