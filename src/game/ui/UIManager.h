#pragma once
// The level HUD: the registry of the level's interface elements, which the rest of the level
// shows, hides and fills through the instance, and the owner of the win panel's opening, the
// advertisement popups, the settings indicators, the social-link marks and the exit question on
// the back key. It holds the after-death countdown with its ticking clock and the developer
// overlay, whose fields and operations it keeps under the names the rest of the game knows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/DeathCountdown.h"
#include "game/ui/DeveloperOverlay.h"
#include "game/shop/ShopHud.h"

namespace eng {
class Animator;
class Button;
class InputField;
class Scrollbar;
class Text;
class UiImage;
} // namespace eng

namespace publisher {
class JobQueue;
enum class RewardMissed;
} // namespace publisher

namespace ui {

class UIManager : public eng::Component, public DeathCountdown, public DeveloperOverlay {
public:
    static constexpr float TapWinGuardSeconds = 2.0f;
    static constexpr float WinAdsButtonDelay = 1.5f;

    static inline eng::Handle<UIManager> instance;

    eng::Handle<eng::GameObject> winHudArcade;
    eng::Handle<eng::GameObject> tapWin;
    eng::Handle<eng::GameObject> deathStage1Reload;
    eng::Handle<eng::GameObject> deathStage2_3Reload;
    eng::Handle<eng::Button> btAdDoubleCoins;
    eng::Handle<eng::Animator> anWinButtonAds;
    eng::Handle<eng::Animator> anWinButtonNext;
    eng::Handle<eng::Animator> anWinBackGround;
    eng::Handle<eng::Animator> anDimondYouHave;
    eng::Handle<eng::GameObject> goNameYouCollected;
    eng::Handle<eng::GameObject> goNameAtThisSubLevel;
    eng::Handle<eng::UiImage> imDimondPlus;
    eng::Handle<eng::UiImage> imBGDimondPlus;
    eng::Handle<eng::Text> txYouHaveDimond;
    eng::Handle<eng::Text> txDimondPlus;
    eng::Handle<eng::GameObject> uiDeathHud;
    eng::Handle<eng::Button> btCoinsRevive;
    eng::Handle<eng::Button> btAdRessurection;
    eng::Handle<eng::Animator> anBtCoinsRevive;
    eng::Handle<eng::Animator> anBtAdsRevive;
    eng::Handle<eng::Animator> anTxTime;
    eng::Handle<eng::Text> textDeathCoinsRevive;
    eng::Handle<eng::Text> textDeathDimonRevive;
    eng::Handle<eng::Text> txDeathYouHaveDimond;
    eng::Handle<eng::GameObject> popUpWatchAdsNextLevel;
    eng::Handle<eng::GameObject> popUpThanks;
    eng::Handle<eng::GameObject> popUpEndGame;
    eng::Handle<eng::GameObject> popUpEngGameFinal;
    eng::Handle<eng::GameObject> popUpAdLoading;
    eng::Handle<eng::GameObject> popUpAdErrorMessage;
    eng::Handle<eng::GameObject> popUpAdLoadingButton;
    float timeToShowCloseButton = 0;
    eng::Handle<eng::Text> txValorPopUpNextLevel;
    bool popUpAdLoadingTimerEnabled = false;
    float popupAdLoadingCancelTimer = 0;
    eng::Handle<eng::GameObject> goLoadScream;
    eng::Handle<eng::Animator> loadHudAnim;
    eng::Handle<eng::Text> txCoin;
    eng::Handle<eng::Text> txCoinAfterDeath;
    eng::Handle<eng::Text> txLevel;
    eng::Handle<eng::Animator> markToggleAnim;
    eng::Handle<eng::GameObject> uiInGame;
    eng::Handle<eng::Animator> animShopButton;
    eng::Handle<eng::GameObject> goSettings;
    eng::Handle<eng::GameObject> goShop;
    eng::Handle<eng::GameObject> goInicioDeGame;
    eng::Handle<eng::Text> textTimeAfterDeath;
    eng::Handle<eng::Text> textTimeAfterWinActualCoins;
    eng::Handle<eng::Text> textTimeAfterWinCoinsInLevel;
    eng::Handle<eng::GameObject> goSfxEnabledOn;
    eng::Handle<eng::GameObject> goSfxEnabledOff;
    eng::Handle<eng::GameObject> goVibrationEnabledOn;
    eng::Handle<eng::GameObject> goVibrationEnabledOff;
    eng::Handle<eng::GameObject> goBaterryOn;
    eng::Handle<eng::GameObject> goBaterryOff;
    std::string spSocialMidiaModify;
    eng::Handle<eng::UiImage> imSmFacebook;
    eng::Handle<eng::UiImage> imSmInstagran;
    eng::Handle<eng::UiImage> imSmTwitter;
    eng::Handle<eng::UiImage> imSmRateUs;
    eng::Handle<eng::InputField> configLevelInputField;
    eng::Handle<eng::Text> shopMyCoins;
    eng::Handle<eng::Scrollbar> scrollMySkins;
    eng::Handle<eng::Button> btMoveScrollRight;
    eng::Handle<eng::Button> btMoveScrollLeft;
    eng::Handle<eng::Button> btShopInGame;
    eng::Handle<eng::Animator> animMyPopUpShop;
    eng::Handle<eng::UiImage> imCardBackGround;
    eng::Handle<eng::UiImage> imSpriteSkinPopUpShop;
    eng::Handle<eng::Text> txPriceSkinPopUpShop;
    eng::Handle<eng::UiImage> imNameSkinPopUpShop;
    eng::Handle<eng::Text> txNameSkinPopUpShop;
    eng::Handle<eng::Text> txButtonShopNotification;
    eng::Handle<eng::GameObject> goPopUpShop;
    eng::Handle<eng::GameObject> goPopUpShopButtonBuy;
    eng::Handle<eng::GameObject> goPopUpShopButtonPlay;
    eng::Handle<eng::GameObject> goPopUpImageCoin;
    std::vector<eng::Handle<eng::Button>> btLanguage;
    eng::Handle<eng::GameObject> exitScreen;
    eng::Handle<eng::Text> txExitScreen;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Win panel.
    void WinHud();
    void WinActiveAnimButton(bool activeOne);
    void DisableAdButtons();

    // Death panel and its countdown.
    void DeathPlayerActiveAnimButtons();
    void InstaTimeActive();
    void TimeAfterChoseZero();
    void SetActiveClockTime(bool value);
    void SetActiveTime(bool desabled);
    void PitchTime();

    // Advertisement popups: safe to call from any thread, they take effect on the main thread.
    void ShowPopupAdLoading(bool value);
    void ShowPopupAdErrorMessage(bool value);
    void ShowPopupAdErrorMessage(bool value, const std::string& messageText);
    void SetLoadingAdCancelButtonActive(bool value);
    void CloseAdFailedToLoadPopUp();
    // A rewarded video for a revive is under way: the death countdown stands still until it ends.
    void RewardedVideoStarted() { IsAds = true; }
    // A rewarded video the HUD waited for brought no reward: the loading popup goes and the
    // countdown is let go; unless the player closed the video, the error popup says why, and a dead
    // player's countdown waits until it is closed.
    void RewardedVideoMissed(publisher::RewardMissed why);

    // Indicators, marks and counters.
    void SocialMediesEnabled();
    void ToggleSoundsEnabled();
    void StartColorImageDimond();
    void ButtonShopDesabled(bool desabled);
    void ValorScroolBarStart(float valor);
    void AnimLevelHud(float time);
    eng::Animator* MarkFasesToggle() const { return markToggleAnim.Get(); }

    // Leaving the game.
    void ClickButtonCloseProject();
    void TranslateText();
    void ExitGame();

    void DebugScreenAddMessage(const std::string& message);

private:
    void ShowLevelPrices();
    // Hands the shop its elements, then pairs the saved notification flags with the shop's cards;
    // none raised clears the shop button's notification.
    void RecalculedShopList();
    shop::ShopHud ShopElements();
    void ShowCountdown();
    // Runs a change of the interface on the main thread, at its next frame.
    void OnMainThread(std::function<void(UIManager&)> change);

    eng::Seq HideTapWinAfter(float seconds);
    eng::Seq PlayAdsButtonAfter(float seconds);
    eng::Seq PlayLevelMarkAfter(float seconds);

    std::shared_ptr<publisher::JobQueue> mainThreadJobs;
    // Taken on the main thread, so that other threads hand over a copy and never look an object up.
    eng::Handle<UIManager> self;
};

// The level's HUD; null in a scene without one.
UIManager* Hud();

} // namespace ui
