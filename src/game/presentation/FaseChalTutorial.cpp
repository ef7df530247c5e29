/*
 * Start chooses between logo and HUD from the run record's activeLogo flag and remembers where the
 * animal stands; Update then waits for the first change of position, acts once and disables the
 * component. Clearing the flag there keeps the logo from returning at the next start until
 * something sets it again.
 */
#include "game/presentation/FaseChalTutorial.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/ui/UIManager.h"

namespace presentation {

MUD_COMPONENT(FaseChalTutorial) {
    t.Field("uiTutorial", &FaseChalTutorial::uiTutorial).Field("levelFind", &FaseChalTutorial::levelFind);
}

namespace {

board::SOLogoHaybolt* RunRecord() {
    board::GameManager* manager = board::GameManager::instance.Get();
    return manager ? manager->soLogoHaybolt.get() : nullptr;
}

eng::Handle<eng::GameObject> InGameHud() {
    ui::UIManager* hud = ui::Hud();
    return hud ? hud->uiInGame : eng::Handle<eng::GameObject>();
}

} // namespace

void FaseChalTutorial::Start() {
    if (ui::UIManager* hud = ui::Hud()) logoHaybolt = hud->goInicioDeGame;
    if (eng::GameObject* logo = logoHaybolt.Get()) animLogo = logo->GetComponent<eng::Animator>();
    const eng::Vec3 at = transform().position();
    // A Vec2 holding the ground position: its y is the world z. Height is left out, so a purely
    // vertical movement does not count as the first move.
    myPosition = {at.x, at.z};
    const board::SOLogoHaybolt* run = RunRecord();
    const bool showLogo = run && run->activeLogo;
    eng::SetActive(InGameHud(), !showLogo);
    eng::SetActive(logoHaybolt, showLogo);
    // With no logo to dismiss there is nothing to wait for, so Update is switched off.
    if (!showLogo) SetEnabled(false);
}

void FaseChalTutorial::Update() {
    const eng::Vec3 at = transform().position();
    if (at.x == myPosition.x && at.z == myPosition.y) return;
    if (levelFind) {
        eng::SetActive(InGameHud(), true);
        eng::Play(animLogo, ExitState);
        if (board::SOLogoHaybolt* run = RunRecord()) run->activeLogo = false;
    } else {
        eng::SetActive(uiTutorial, false);
    }
    SetEnabled(false);
}

} // namespace presentation
