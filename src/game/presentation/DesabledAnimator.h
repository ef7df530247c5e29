#pragma once
// Targets for the animation events of the HUD's panels: switch objects and animators, pause and
// resume the level, and hand the death panel's moments to the HUD.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace presentation {

class DesabledAnimator : public eng::Component {
public:
    static constexpr const char* AdsIdleState = "ButtonAdsEndGameIdle";
    static constexpr int LastSkippableLevel = 60;

    eng::Handle<eng::Animator> myAnim;
    eng::Handle<eng::Animator> buttonAdsAnimPlay;
    eng::Handle<eng::GameObject> tapWinOrLosepSetActive;

    void DesabledObject();
    // The settings panel opening: the language list scrolls to the chosen language.
    void ReloadSettingsLanguage();
    void DesabledAnim();
    void ActiveAnim();
    void ActiveAnim(bool active);
    void WinIenumAnimTextCoins();
    void DeathActiveButtons();
    void ActiveTime();
    void DesabledButtonTap();
    // The animator of the given object plays the advertisement button's idle state.
    void ActiveButtonAds(eng::GameObject* buttonAdsAnim);
    void ButtonAdsAnimActivePlay();
    void PauseGame();
    void DespauseGame();
    // The skip offer, when the run has unlocked it for this sub-level and the player can pay.
    void ActivePopUpNextLevel();
    // The shop opening: the strip scrolls to the worn skin, and a pending affordable skin fills
    // and shows the featured popup.
    void PositionMyScrollBar();
    void ShopActivePreAnim();
    void ShopActivePopUp();
};

} // namespace presentation
