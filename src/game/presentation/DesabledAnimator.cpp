/*
 * Passes each operation on to whatever does the work: its own object and handles, the game
 * manager, the HUD, the shop or the language manager. It keeps no state beyond its three handles
 * and looks the managers up at the moment of the call, so an operation whose manager is absent
 * does nothing. Only the skip offer and the two shop popup operations test run or saved data
 * first; the others act at once.
 */
#include "game/presentation/DesabledAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UIManager.h"

namespace presentation {

// ActiveAnim is registered twice under one name, once without an argument and once with a bool.
// The casts pick the overload, since the address of an overloaded method is ambiguous without
// them.
MUD_COMPONENT(DesabledAnimator) {
    t.Field("myAnim", &DesabledAnimator::myAnim)
        .Field("buttonAdsAnimPlay", &DesabledAnimator::buttonAdsAnimPlay)
        .Field("tapWinOrLosepSetActive", &DesabledAnimator::tapWinOrLosepSetActive)
        .Op("DesabledObject", &DesabledAnimator::DesabledObject)
        .Op("ReloadSettingsLanguage", &DesabledAnimator::ReloadSettingsLanguage)
        .Op("DesabledAnim", &DesabledAnimator::DesabledAnim)
        .Op("ActiveAnim", static_cast<void (DesabledAnimator::*)()>(&DesabledAnimator::ActiveAnim))
        .Op("ActiveAnim", static_cast<void (DesabledAnimator::*)(bool)>(&DesabledAnimator::ActiveAnim))
        .Op("WinIenumAnimTextCoins", &DesabledAnimator::WinIenumAnimTextCoins)
        .Op("DeathActiveButtons", &DesabledAnimator::DeathActiveButtons)
        .Op("ActiveTime", &DesabledAnimator::ActiveTime)
        .Op("DesabledButtonTap", &DesabledAnimator::DesabledButtonTap)
        .Op("ActiveButtonAds", &DesabledAnimator::ActiveButtonAds)
        .Op("ButtonAdsAnimActivePlay", &DesabledAnimator::ButtonAdsAnimActivePlay)
        .Op("PauseGame", &DesabledAnimator::PauseGame)
        .Op("DespauseGame", &DesabledAnimator::DespauseGame)
        .Op("ActivePopUpNextLevel", &DesabledAnimator::ActivePopUpNextLevel)
        .Op("PositionMyScrollBar", &DesabledAnimator::PositionMyScrollBar)
        .Op("ShopActivePreAnim", &DesabledAnimator::ShopActivePreAnim)
        .Op("ShopActivePopUp", &DesabledAnimator::ShopActivePopUp);
}

namespace {

// Switches the animator component alone; its object stays active, unlike in DesabledObject, which
// turns off the whole object.
void Switch(const eng::Handle<eng::Animator>& animator, bool on) {
    if (eng::Animator* a = animator.Get()) a->SetEnabled(on);
}

void PlayAdsIdle(eng::Animator* animator) {
    if (animator) animator->Play(DesabledAnimator::AdsIdleState);
}

void Pause(bool pause) {
    if (board::GameManager* manager = board::GameManager::instance.Get()) manager->PauseGame(pause);
}

} // namespace

void DesabledAnimator::DesabledObject() { gameObject().SetActive(false); }

void DesabledAnimator::ReloadSettingsLanguage() {
    if (ui::LanguageManager* languages = ui::LanguageManager::instance.Get()) languages->VerifyLanguageOpenSettings();
}

void DesabledAnimator::DesabledAnim() { Switch(myAnim, false); }

void DesabledAnimator::ActiveAnim() { Switch(myAnim, true); }

void DesabledAnimator::ActiveAnim(bool active) { Switch(myAnim, active); }

void DesabledAnimator::WinIenumAnimTextCoins() {
    if (board::GameManager* manager = board::GameManager::instance.Get()) manager->DoubleCoinsAnim();
}

void DesabledAnimator::DeathActiveButtons() {
    if (ui::UIManager* hud = ui::Hud()) hud->DeathPlayerActiveAnimButtons();
}

void DesabledAnimator::ActiveTime() {
    if (ui::UIManager* hud = ui::Hud()) hud->InstaTimeActive();
}

void DesabledAnimator::DesabledButtonTap() {
    if (eng::GameObject* tap = tapWinOrLosepSetActive.Get()) tap->SetActive(false);
}

// Takes the animator from the object handed in, while ButtonAdsAnimActivePlay plays the same state
// on the one wired to buttonAdsAnimPlay.
void DesabledAnimator::ActiveButtonAds(eng::GameObject* buttonAdsAnim) {
    if (buttonAdsAnim) PlayAdsIdle(buttonAdsAnim->GetComponent<eng::Animator>());
}

void DesabledAnimator::ButtonAdsAnimActivePlay() { PlayAdsIdle(buttonAdsAnimPlay.Get()); }

void DesabledAnimator::PauseGame() { Pause(true); }

void DesabledAnimator::DespauseGame() { Pause(false); }

// Every condition must hold: the run has the offer unlocked, it was unlocked for the sub-level
// being played now, the saved level is not past the limit, and the diamonds cover the price. The
// limits are inclusive: level 60 passes and 61 does not; at a price of 5, 5 diamonds pass and 4 do
// not.
void DesabledAnimator::ActivePopUpNextLevel() {
    const board::GameManager* manager = board::GameManager::instance.Get();
    const data::JsonLoad* load = data::JsonLoad::instance.Get();
    ui::UIManager* hud = ui::Hud();
    // The manager is tested before its run record, as the record is reached through it; both are
    // dereferenced below.
    if (!manager || !manager->soLogoHaybolt || !load || !hud) return;
    const board::SOLogoHaybolt& run = *manager->soLogoHaybolt;
    const data::Valores& record = load->valores;
    if (!run.boolNextLevel || run.lockedLevel != manager->intSubFases || record.actualLevel > LastSkippableLevel ||
        record.diamond < manager->valorNextLevelDimond)
        return;
    // This only shows the offer: no diamonds are taken here, and a failed condition leaves the
    // offer as it was.
    if (eng::GameObject* offer = hud->popUpWatchAdsNextLevel.Get()) offer->SetActive(true);
}

namespace {

// Shared by both shop popup operations, so filling and showing hang on the same saved flag.
// Without loaded data it is false.
bool SkinWithinReach() {
    const data::JsonLoad* load = data::JsonLoad::instance.Get();
    return load && load->valores.valorCoinsEqualPriceSkin;
}

} // namespace

void DesabledAnimator::PositionMyScrollBar() {
    if (shop::ShopSistem* shop = shop::ShopSistem::instance.Get()) shop->ActiveShopAjustScrollBar();
}

// Fills the popup without showing it, so it has to run before ShopActivePopUp, which shows it
// without filling it.
void DesabledAnimator::ShopActivePreAnim() {
    shop::ShopSistem* shop = shop::ShopSistem::instance.Get();
    if (shop && SkinWithinReach()) shop->ValorsInSkinForWhatValor();
}

void DesabledAnimator::ShopActivePopUp() {
    const ui::UIManager* hud = ui::Hud();
    if (hud && SkinWithinReach()) eng::SetActive(hud->goPopUpShop, true);
}

} // namespace presentation
