/*
 * Holds the handles to the level's interface elements and registers them by name with the engine's
 * type registry. Awake publishes the component through the shared instance and looks up the
 * loading screen's animator. WinHud shows the win panel together with tapWin, and a coroutine
 * hides tapWin again after a delay. Handles are tested before use, so a scene that leaves one of
 * these elements out skips that step.
 */
#include "ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ui {

// The strings are the names under which the registry knows the fields and operations, so renaming
// a member does not require changing its string. loadHudAnim is not listed because Awake derives
// it from goLoadScream.
MUD_COMPONENT(UIManager) {
    t.Field("winHudArcade", &UIManager::winHudArcade)
        .Field("tapWin", &UIManager::tapWin)
        .Field("deathStage1Reload", &UIManager::deathStage1Reload)
        .Field("deathStage2_3Reload", &UIManager::deathStage2_3Reload)
        .Field("anWinBackGround", &UIManager::anWinBackGround)
        .Field("anDimondYouHave", &UIManager::anDimondYouHave)
        .Field("goNameYouCollected", &UIManager::goNameYouCollected)
        .Field("goNameAtThisSubLevel", &UIManager::goNameAtThisSubLevel)
        .Field("txYouHaveDimond", &UIManager::txYouHaveDimond)
        .Field("uiDeathHud", &UIManager::uiDeathHud)
        .Field("popUpWatchAdsNextLevel", &UIManager::popUpWatchAdsNextLevel)
        .Field("popUpThanks", &UIManager::popUpThanks)
        .Field("popUpEndGame", &UIManager::popUpEndGame)
        .Field("popUpEngGameFinal", &UIManager::popUpEngGameFinal)
        .Field("goLoadScream", &UIManager::goLoadScream)
        .Field("txCoin", &UIManager::txCoin)
        .Field("txCoinAfterDeath", &UIManager::txCoinAfterDeath)
        .Field("txLevel", &UIManager::txLevel)
        .Field("markToggleAnim", &UIManager::markToggleAnim)
        .Field("uiInGame", &UIManager::uiInGame)
        .Field("animShopButton", &UIManager::animShopButton)
        .Field("textTimeAfterWinActualCoins", &UIManager::textTimeAfterWinActualCoins)
        .Field("textTimeAfterWinCoinsInLevel", &UIManager::textTimeAfterWinCoinsInLevel)
        .Field("desabledTime", &UIManager::desabledTime)
        .Field("configLevelInputField", &UIManager::configLevelInputField)
        .Field("shopMyCoins", &UIManager::shopMyCoins)
        .Op("WinHud", &UIManager::WinHud)
        .Op("WinActiveAnimButton", &UIManager::WinActiveAnimButton)
        .Op("DisableAdButtons", &UIManager::DisableAdButtons)
        .Op("TimeAfterChoseZero", &UIManager::TimeAfterChoseZero)
        .Op("SocialMediesEnabled", &UIManager::SocialMediesEnabled);
}

namespace {
// Seconds that tapWin stays active after a win.
constexpr float TapWinGuard = 2.0f;
} // namespace

void UIManager::Awake() {
    // The first component to awake takes the slot, and a later one does not replace it while it is
    // set.
    if (!instance) instance = this;
    if (eng::GameObject* loading = goLoadScream.Get()) loadHudAnim = loading->GetComponent<eng::Animator>();
}

void UIManager::WinHud() {
    if (eng::GameObject* panel = winHudArcade.Get()) panel->SetActive(true);
    if (eng::GameObject* tap = tapWin.Get()) tap->SetActive(true);
    // The call returns at once; the hiding happens in a later frame, and the win panel itself
    // stays up.
    StartCoroutine(HideTapWinAfter(TapWinGuard));
}

eng::Seq UIManager::HideTapWinAfter(float seconds) {
    co_await eng::Wait(seconds);
    // The handle is resolved again after the wait rather than carried across it as a pointer,
    // since the object may have been destroyed in the meantime.
    if (eng::GameObject* tap = tapWin.Get()) tap->SetActive(false);
}

// The win panel's advertisement buttons come with the HUD; until then there is nothing to animate.
void UIManager::WinActiveAnimButton(bool) {}

// Without a network the advertisement buttons stay as they are: nothing to change.
void UIManager::DisableAdButtons() {}

// A revive gives the countdown its full length again.
void UIManager::TimeAfterChoseZero() { afterDeathChooseTime = fixedAfterDeathChooseTime; }

// The social links' images come with the HUD; until then there is no badge to change.
void UIManager::SocialMediesEnabled() {}

} // namespace ui
