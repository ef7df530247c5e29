#pragma once
// The level HUD: the interface elements the rest of the level shows, hides and fills, reached
// through the instance.
#include "engine/core/Component.h"

namespace eng {
class Animator;
class InputField;
class Text;
} // namespace eng

namespace ui {

class UIManager : public eng::Component {
public:
    static inline eng::Handle<UIManager> instance;

    eng::Handle<eng::GameObject> winHudArcade;
    eng::Handle<eng::GameObject> tapWin;
    eng::Handle<eng::GameObject> deathStage1Reload;
    eng::Handle<eng::GameObject> deathStage2_3Reload;
    eng::Handle<eng::Animator> anWinBackGround;
    eng::Handle<eng::Animator> anDimondYouHave;
    eng::Handle<eng::GameObject> goNameYouCollected;
    eng::Handle<eng::GameObject> goNameAtThisSubLevel;
    eng::Handle<eng::Text> txYouHaveDimond;
    eng::Handle<eng::GameObject> uiDeathHud;
    eng::Handle<eng::GameObject> popUpWatchAdsNextLevel;
    eng::Handle<eng::GameObject> popUpThanks;
    eng::Handle<eng::GameObject> popUpEndGame;
    eng::Handle<eng::GameObject> popUpEngGameFinal;
    eng::Handle<eng::GameObject> goLoadScream;
    eng::Handle<eng::Animator> loadHudAnim;
    eng::Handle<eng::Text> txCoin;
    eng::Handle<eng::Text> txCoinAfterDeath;
    eng::Handle<eng::Text> txLevel;
    eng::Handle<eng::Animator> markToggleAnim;
    eng::Handle<eng::GameObject> uiInGame;
    eng::Handle<eng::Animator> animShopButton;
    eng::Handle<eng::Text> textTimeAfterWinActualCoins;
    eng::Handle<eng::Text> textTimeAfterWinCoinsInLevel;
    float afterDeathChooseTime = 0;
    float fixedAfterDeathChooseTime = 0;
    bool desabledTime = true;
    // A rewarded video for a revive is under way: the after-death countdown stands still.
    bool IsAds = false;
    eng::Handle<eng::InputField> configLevelInputField;
    eng::Handle<eng::Text> shopMyCoins;

    void Awake() override;

    void WinHud();
    void WinActiveAnimButton(bool activeOne);
    void DisableAdButtons();
    void TimeAfterChoseZero();
    void SocialMediesEnabled();

private:
    eng::Seq HideTapWinAfter(float seconds);
};

} // namespace ui
