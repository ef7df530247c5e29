/*
 * Start pauses the level, and valorAnim then holds the index of the panel on show. Each press
 * finishes that panel, starts the following one and moves the index on; HQAnim moves the same
 * index when a panel advances by itself. Past the last panel a press goes to EndAnim, which covers
 * the screen and leaves the rest to the CloseComic coroutine, where the pause is lifted.
 */
#include "game/presentation/HQAnimFather.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "engine/ui/Elements.h"
#include "game/board/GameManager.h"
#include "game/presentation/TutorialPlayer.h"
#include "game/ui/UIManager.h"

namespace presentation {

MUD_COMPONENT(HQAnimFather) {
    t.Field("anims", &HQAnimFather::anims)
        .Field("animLoadScene", &HQAnimFather::animLoadScene)
        .Field("buttonEnabled", &HQAnimFather::buttonEnabled)
        .Field("hQDesabled", &HQAnimFather::hQDesabled)
        .Field("buttonSkipEnabled", &HQAnimFather::buttonSkipEnabled)
        .Field("button2SkipEnabled", &HQAnimFather::button2SkipEnabled)
        .Field("tutorialPlayer", &HQAnimFather::tutorialPlayer)
        .Field("valorAnim", &HQAnimFather::valorAnim)
        .Op("ButtonNextAnim", &HQAnimFather::ButtonNextAnim)
        .Op("EndAnim", &HQAnimFather::EndAnim);
}

namespace {

constexpr const char* LoadComplit = "LoadComplit";

void PauseLevel(bool pause) {
    if (board::GameManager* manager = board::GameManager::instance.Get()) manager->PauseGame(pause);
}

} // namespace

void HQAnimFather::Start() {
    if (!instance) instance = this;
    PauseLevel(true);
}

// An index outside the list or an empty entry is skipped, so a comic with fewer panels than
// LastPanel allows still counts its presses through to the end.
void HQAnimFather::PlayOnPanel(int index, const char* state) {
    if (index < 0 || index >= static_cast<int>(anims.size())) return;
    if (eng::Animator* panel = anims[static_cast<size_t>(index)].Get()) panel->Play(state);
}

void HQAnimFather::ButtonNextAnim() {
    if (valorAnim > LastPanel) {
        EndAnim();
        return;
    }
    PlayOnPanel(valorAnim, "Final");
    // The last panel has no successor. At 5, panel 5 plays its exit and panel 6 its entry; at 6,
    // only panel 6's exit plays and the index becomes 7, so the next press ends the comic.
    if (valorAnim < LastPanel) PlayOnPanel(valorAnim + 1, "Ativado");
    ++valorAnim;
    eng::Log::Debug("PulouAnim");
}

void HQAnimFather::EndAnim() {
    eng::Play(animLoadScene, LoadComplit);
    if (ui::UIManager* hud = ui::Hud()) {
        eng::SetActive(hud->goLoadScream, true);
        eng::Play(hud->loadHudAnim, LoadComplit);
    }
    StartCoroutine(CloseComic());
}

eng::Seq HQAnimFather::CloseComic() {
    co_await eng::Wait(EndDelay);
    for (const eng::Handle<eng::GameObject>* part :
         {&buttonSkipEnabled, &button2SkipEnabled, &buttonEnabled, &hQDesabled})
        eng::SetActive(*part, false);
    if (TutorialPlayer* tutorial = tutorialPlayer.Get()) tutorial->ActiveTutorial();
    PauseLevel(false);
}

} // namespace presentation
