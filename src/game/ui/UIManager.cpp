/*
 * Wires a level's interface together: Awake claims the shared instance, Start takes the job queue,
 * the level's prices and the shop once other objects have woken, and Update steps the death
 * countdown and watches the back key. Amounts and settings come from the saved record and level
 * state through ShownLevel::current; both are looked up at each use, and the code copes with
 * either being absent. Popup changes go through OnMainThread, which queues them and resolves the
 * HUD again when the job runs, so the screen changes after the call has returned.
 */
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"
#include "game/publisher/JobQueue.h"
#include "game/publisher/MainThreadWorker.h"
#include "game/publisher/MineSDKManager.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/HudFormat.h"
#include "game/ui/HudParts.h"
#include "game/ui/ShownLevel.h"

namespace ui {

// The strings are the names under which fields and operations are registered, so renaming a member
// must leave its string alone. ShowPopupAdErrorMessage has two overloads, and the cast picks the
// one that takes only a bool. loadHudAnim is not in the list because Awake finds it on
// goLoadScream.
MUD_COMPONENT(UIManager) {
    t.Field("winHudArcade", &UIManager::winHudArcade)
        .Field("tapWin", &UIManager::tapWin)
        .Field("deathStage1Reload", &UIManager::deathStage1Reload)
        .Field("deathStage2_3Reload", &UIManager::deathStage2_3Reload)
        .Field("btAdDoubleCoins", &UIManager::btAdDoubleCoins)
        .Field("anWinButtonAds", &UIManager::anWinButtonAds)
        .Field("anWinButtonNext", &UIManager::anWinButtonNext)
        .Field("anWinBackGround", &UIManager::anWinBackGround)
        .Field("anDimondYouHave", &UIManager::anDimondYouHave)
        .Field("goNameYouCollected", &UIManager::goNameYouCollected)
        .Field("goNameAtThisSubLevel", &UIManager::goNameAtThisSubLevel)
        .Field("imDimondPlus", &UIManager::imDimondPlus)
        .Field("imBGDimondPlus", &UIManager::imBGDimondPlus)
        .Field("txYouHaveDimond", &UIManager::txYouHaveDimond)
        .Field("txDimondPlus", &UIManager::txDimondPlus)
        .Field("uiDeathHud", &UIManager::uiDeathHud)
        .Field("btCoinsRevive", &UIManager::btCoinsRevive)
        .Field("btAdRessurection", &UIManager::btAdRessurection)
        .Field("anBtCoinsRevive", &UIManager::anBtCoinsRevive)
        .Field("anBtAdsRevive", &UIManager::anBtAdsRevive)
        .Field("anTxTime", &UIManager::anTxTime)
        .Field("textDeathCoinsRevive", &UIManager::textDeathCoinsRevive)
        .Field("textDeathDimonRevive", &UIManager::textDeathDimonRevive)
        .Field("txDeathYouHaveDimond", &UIManager::txDeathYouHaveDimond)
        .Field("popUpWatchAdsNextLevel", &UIManager::popUpWatchAdsNextLevel)
        .Field("popUpThanks", &UIManager::popUpThanks)
        .Field("popUpEndGame", &UIManager::popUpEndGame)
        .Field("popUpEngGameFinal", &UIManager::popUpEngGameFinal)
        .Field("popUpAdLoading", &UIManager::popUpAdLoading)
        .Field("popUpAdErrorMessage", &UIManager::popUpAdErrorMessage)
        .Field("popUpAdLoadingButton", &UIManager::popUpAdLoadingButton)
        .Field("timeToShowCloseButton", &UIManager::timeToShowCloseButton)
        .Field("txValorPopUpNextLevel", &UIManager::txValorPopUpNextLevel)
        .Field("popUpAdLoadingTimerEnabled", &UIManager::popUpAdLoadingTimerEnabled)
        .Field("popupAdLoadingCancelTimer", &UIManager::popupAdLoadingCancelTimer)
        .Field("goLoadScream", &UIManager::goLoadScream)
        .Field("txCoin", &UIManager::txCoin)
        .Field("txCoinAfterDeath", &UIManager::txCoinAfterDeath)
        .Field("txLevel", &UIManager::txLevel)
        .Field("markToggleAnim", &UIManager::markToggleAnim)
        .Field("uiInGame", &UIManager::uiInGame)
        .Field("animShopButton", &UIManager::animShopButton)
        .Field("goSettings", &UIManager::goSettings)
        .Field("goShop", &UIManager::goShop)
        .Field("goInicioDeGame", &UIManager::goInicioDeGame)
        .Field("textTimeAfterDeath", &UIManager::textTimeAfterDeath)
        .Field("textTimeAfterWinActualCoins", &UIManager::textTimeAfterWinActualCoins)
        .Field("textTimeAfterWinCoinsInLevel", &UIManager::textTimeAfterWinCoinsInLevel)
        .Field("afterDeathChooseTime", &UIManager::afterDeathChooseTime)
        .Field("fixedAfterDeathChooseTime", &UIManager::fixedAfterDeathChooseTime)
        .Field("desabledTime", &UIManager::desabledTime)
        .Field("activeRessurectionClockTime", &UIManager::activeRessurectionClockTime)
        .Field("goSfxEnabledOn", &UIManager::goSfxEnabledOn)
        .Field("goSfxEnabledOff", &UIManager::goSfxEnabledOff)
        .Field("goVibrationEnabledOn", &UIManager::goVibrationEnabledOn)
        .Field("goVibrationEnabledOff", &UIManager::goVibrationEnabledOff)
        .Field("goBaterryOn", &UIManager::goBaterryOn)
        .Field("goBaterryOff", &UIManager::goBaterryOff)
        .Field("spSocialMidiaModify", &UIManager::spSocialMidiaModify)
        .Field("imSmFacebook", &UIManager::imSmFacebook)
        .Field("imSmInstagran", &UIManager::imSmInstagran)
        .Field("imSmTwitter", &UIManager::imSmTwitter)
        .Field("imSmRateUs", &UIManager::imSmRateUs)
        .Field("configLevelInputField", &UIManager::configLevelInputField)
        .Field("shopMyCoins", &UIManager::shopMyCoins)
        .Field("scrollMySkins", &UIManager::scrollMySkins)
        .Field("btMoveScrollRight", &UIManager::btMoveScrollRight)
        .Field("btMoveScrollLeft", &UIManager::btMoveScrollLeft)
        .Field("btShopInGame", &UIManager::btShopInGame)
        .Field("animMyPopUpShop", &UIManager::animMyPopUpShop)
        .Field("imCardBackGround", &UIManager::imCardBackGround)
        .Field("imSpriteSkinPopUpShop", &UIManager::imSpriteSkinPopUpShop)
        .Field("txPriceSkinPopUpShop", &UIManager::txPriceSkinPopUpShop)
        .Field("imNameSkinPopUpShop", &UIManager::imNameSkinPopUpShop)
        .Field("txNameSkinPopUpShop", &UIManager::txNameSkinPopUpShop)
        .Field("txButtonShopNotification", &UIManager::txButtonShopNotification)
        .Field("goPopUpShop", &UIManager::goPopUpShop)
        .Field("goPopUpShopButtonBuy", &UIManager::goPopUpShopButtonBuy)
        .Field("goPopUpShopButtonPlay", &UIManager::goPopUpShopButtonPlay)
        .Field("goPopUpImageCoin", &UIManager::goPopUpImageCoin)
        .Field("btLanguage", &UIManager::btLanguage)
        .Field("debugScreenEnabled", &UIManager::debugScreenEnabled)
        .Field("debugScreenGameObject", &UIManager::debugScreenGameObject)
        .Field("exitScreen", &UIManager::exitScreen)
        .Field("txExitScreen", &UIManager::txExitScreen)
        .Field("IsAds", &UIManager::IsAds)
        .Field("debugTimer", &UIManager::debugTimer)
        .Field("fpsCountText", &UIManager::fpsCountText)
        .Op("WinHud", &UIManager::WinHud)
        .Op("WinActiveAnimButton", &UIManager::WinActiveAnimButton)
        .Op("DisableAdButtons", &UIManager::DisableAdButtons)
        .Op("DeathPlayerActiveAnimButtons", &UIManager::DeathPlayerActiveAnimButtons)
        .Op("InstaTimeActive", &UIManager::InstaTimeActive)
        .Op("TimeAfterChoseZero", &UIManager::TimeAfterChoseZero)
        .Op("SetActiveClockTime", &UIManager::SetActiveClockTime)
        .Op("SetActiveTime", &UIManager::SetActiveTime)
        .Op("PitchTime", &UIManager::PitchTime)
        .Op("ShowPopupAdLoading", &UIManager::ShowPopupAdLoading)
        .Op("ShowPopupAdErrorMessage", static_cast<void (UIManager::*)(bool)>(&UIManager::ShowPopupAdErrorMessage))
        .Op("SetLoadingAdCancelButtonActive", &UIManager::SetLoadingAdCancelButtonActive)
        .Op("CloseAdFailedToLoadPopUp", &UIManager::CloseAdFailedToLoadPopUp)
        .Op("SocialMediesEnabled", &UIManager::SocialMediesEnabled)
        .Op("ToggleSoundsEnabled", &UIManager::ToggleSoundsEnabled)
        .Op("StartColorImageDimond", &UIManager::StartColorImageDimond)
        .Op("ButtonShopDesabled", &UIManager::ButtonShopDesabled)
        .Op("ValorScroolBarStart", &UIManager::ValorScroolBarStart)
        .Op("AnimLevelHud", &UIManager::AnimLevelHud)
        .Op("ClickButtonCloseProject", &UIManager::ClickButtonCloseProject)
        .Op("TranslateText", &UIManager::TranslateText)
        .Op("ExitGame", &UIManager::ExitGame)
        .Op("DebugScreenAddMessage", &UIManager::DebugScreenAddMessage);
}

namespace {

// These three greys are applied by StartColorImageDimond when the sub-level's diamond was already
// given earlier in the run.
const eng::Color GreyDimondPlus{0.45f, 0.45f, 0.45f, 1};
const eng::Color GreyDimondPlusBackground{0.7f, 0.7f, 0.7f, 1};
const eng::Color GreyDimondPlusText{0.6f, 0.6f, 0.6f, 1};

// Animation states the HUD plays.
constexpr const char* LoadDownBeginAnim = "LoadDownBeginAnim";
constexpr const char* ButtonAdsEndGameIdle = "ButtonAdsEndGameIdle";
constexpr const char* ButtonCoinIdleEndGame = "ButtonCoinIdleEndGame";
// Played on an advertisement button together with making it non-interactable, so that its look
// matches its state.
constexpr const char* ButtonCoinsE_AdsBlock = "ButtonCoinsE_AdsBlock";
constexpr const char* TextTimeEndAnim = "TextTimeEndAnim";
// Only the front part of a state name: PlayLevelMarkAfter appends the sub-level, so sub-level 2
// plays BGToggleSubFasesIdle2.
constexpr const char* LevelMarkState = "BGToggleSubFasesIdle";

// The error popup's message: the text of child 2 of its child 1.
constexpr int ErrorPanelChild = 1, ErrorMessageChild = 2;

// Null when no level is present, so each caller tests the result before using it.
ShownLevel* Level() { return ShownLevel::current.Get(); }
void SetColor(const eng::Handle<eng::UiImage>& image, const eng::Color& color) {
    if (eng::UiImage* i = image.Get()) i->color = color;
}

// The on object shown and the off object hidden, or the reverse.
void ShowSwitch(bool on, const eng::Handle<eng::GameObject>& onObject, const eng::Handle<eng::GameObject>& offObject) {
    SetActive(onObject, on);
    SetActive(offObject, !on);
}

} // namespace

// ---- creation, start and frame ----------------------------------------------------------------

void UIManager::Awake() {
    // Set before anything else, because queued jobs and the shop's callback carry copies of this
    // handle instead of a bare pointer.
    self = this;
    // A HUD that finds another one registered leaves it in place; RecalculedShopList then does
    // nothing for the newcomer, so the shop stays tied to the registered HUD.
    if (!instance) instance = this;
    if (debugScreenEnabled) SetUpDebugScreen();
    // The animator is taken from the loading screen object before the next line plays its opening
    // state on it.
    if (eng::GameObject* loading = goLoadScream.Get()) loadHudAnim = loading->GetComponent<eng::Animator>();
    Play(loadHudAnim, LoadDownBeginAnim);
    SetActive(uiDeathHud, false);
    SetActive(goSettings, true);
    SetActive(goShop, true);
}

void UIManager::Start() {
    // Every object has woken by now, the main-thread worker too.
    if (const publisher::MainThreadWorker* worker = publisher::MainThreadWorker::instance.Get())
        mainThreadJobs = worker->queue();
    ToggleSoundsEnabled();
    const ShownLevel* level = Level();
    // The level's own choosing time wins; the HUD's field serves only a scene without a level. The
    // length is set before ShowCountdown so that the first text drawn already reflects it.
    SetCountdownLength(level ? level->AfterDeathChooseTime() : afterDeathChooseTime);
    ShowCountdown();
    ShowLevelPrices();
    SocialMediesEnabled();
    // The shop button starts out of use. This comes before RecalculedShopList, which hands the
    // shop a callback that can switch the button on again.
    ButtonShopDesabled(true);
    StartColorImageDimond();
    RecalculedShopList();
}

// The shop and the saved record have woken by now.
void UIManager::RecalculedShopList() {
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    // Without a saved record there is nothing to pair, and a HUD that is not the registered
    // instance must not hand its own elements to the shop.
    if (!load || instance.Get() != this) return;
    if (shop::ShopSistem* shop = shop::ShopSistem::instance.Get()) {
        // The elements go over first, so that the recalculation that follows works on this scene's
        // interface and not on an earlier one's.
        shop->SetHud(ShopElements());
        shop->RecalculedList();
        return;
    }
    // With no shop in the scene the record is given an empty list of cards, and the button's
    // notification is cleared here by hand, since no shop will do it.
    load->valores.RecalculedList({});
    eng::Animator* shopButton = animShopButton.Get();
    if (!shopButton) return;
    shopButton->SetBool("ShopNot", false);
    shopButton->Play("LevelComecoFase");
}

shop::ShopHud UIManager::ShopElements() {
    // The list is positional: its order must follow the members of ShopHud, and swapping two
    // handles of the same type would compile and fill the wrong element. The two empty entries at
    // the end stand for the callbacks assigned below.
    shop::ShopHud hud{animShopButton,        txButtonShopNotification, shopMyCoins,           scrollMySkins,
                      btMoveScrollRight,     btMoveScrollLeft,         animMyPopUpShop,       imCardBackGround,
                      imSpriteSkinPopUpShop, txPriceSkinPopUpShop,     txNameSkinPopUpShop,   goPopUpShop,
                      goPopUpShopButtonBuy,  goPopUpShopButtonPlay,    goPopUpImageCoin,      {}, {}};
    // Captures a copy of the handle, not the HUD's address, so a call made after the HUD is
    // destroyed finds null and does nothing.
    hud.buttonShopDesabled = [self = self](bool desabled) {
        if (UIManager* hudNow = self.Get()) hudNow->ButtonShopDesabled(desabled);
    };
    // Looks the level up when called, so it reaches the level present at that moment and not the
    // one present when the shop was set up.
    hud.reloadChoseSkin = [] {
        if (ShownLevel* level = Level()) level->ReloadChoseSkin();
    };
    return hud;
}

// Called once, from Start: a price that the level changes later does not reach these texts by
// itself. Without a level they keep the words the scene gave them.
void UIManager::ShowLevelPrices() {
    const ShownLevel* level = Level();
    if (!level) return;
    SetText(textDeathCoinsRevive, std::to_string(level->ReviveCoins()));
    SetText(textDeathDimonRevive, std::to_string(level->ReviveDimond()));
    SetText(txValorPopUpNextLevel, std::to_string(level->NextLevelDimond()));
}

void UIManager::Update() {
    ShowPhysicsRate();
    // The countdown is told whether the next-level advertisement popup is on screen, and the text
    // is rewritten only when the step reports a change. Expiry is checked afterwards, so the last
    // value is written before the level is asked to leave.
    if (StepCountdown(eng::Time::deltaTime(), Level(), IsShown(popUpWatchAdsNextLevel))) ShowCountdown();
    CheckCountdownExpiry(Level());
    if (eng::Input::GetKeyDown(eng::Key::Escape)) ClickButtonCloseProject();
}

void UIManager::FixedUpdate() {
    const float step = eng::Time::fixedDeltaTime();
    // Runs before the early return below, which would otherwise stop the developer timer whenever
    // no advertisement is loading.
    StepDebugTimer(step);
    if (!popUpAdLoadingTimerEnabled) return;
    popupAdLoadingCancelTimer += step;
    // With a limit of 5 and a step of 0.02, the close button appears after about 250 steps. A
    // limit of 0 shows it on the first step.
    if (popupAdLoadingCancelTimer < timeToShowCloseButton) return;
    // Switched off once the limit is reached, so the button is shown once per loading popup and
    // not again on every step.
    popUpAdLoadingTimerEnabled = false;
    SetActive(popUpAdLoadingButton, true);
}

// ---- the after-death countdown ----------------------------------------------------------------

void UIManager::ShowCountdown() { SetText(textTimeAfterDeath, CountdownText()); }

void UIManager::DeathPlayerActiveAnimButtons() {
    // Both buttons get their idle state first; the advertisement button's is then replaced if the
    // check below finds too few diamonds.
    Play(anBtCoinsRevive, ButtonCoinIdleEndGame);
    Play(anBtAdsRevive, ButtonAdsEndGameIdle);
    const data::Valores* record = data::JsonLoad::CurrentRecord();
    const ShownLevel* level = Level();
    // With a revive price of 5, a record of 5 diamonds leaves the advertisement button usable and
    // a record of 4 blocks it. Without a record or a level there is nothing to compare, and the
    // button stays usable.
    if (!record || !level || record->diamond >= level->ReviveDimond()) return;
    SetInteractable(btAdRessurection, false);
    Play(anBtAdsRevive, ButtonCoinsE_AdsBlock);
}

void UIManager::InstaTimeActive() {
    activeRessurectionClockTime = true;
    Play(anTxTime, TextTimeEndAnim);
}

void UIManager::TimeAfterChoseZero() {
    // Refilled before the text is written, so the panel shows the full time at once instead of
    // waiting for the next step.
    RefillCountdown();
    ShowCountdown();
}

void UIManager::SetActiveClockTime(bool value) { SetCountdownRunning(value); }

// The value works opposite to its name: RewardedVideoMissed passes false to hold the countdown,
// and CloseAdFailedToLoadPopUp passes true to let it go on.
void UIManager::SetActiveTime(bool desabled) { desabledTime = desabled; }

void UIManager::PitchTime() { PitchClock(); }

// ---- the win panel ----------------------------------------------------------------------------

void UIManager::WinHud() {
    SetActive(winHudArcade, true);
    SetActive(tapWin, true);
    // tapWin stays up for 2 seconds over the win panel. The wait runs in a coroutine, so WinHud
    // itself returns at once.
    StartCoroutine(HideTapWinAfter(TapWinGuardSeconds));
}

eng::Seq UIManager::HideTapWinAfter(float seconds) {
    co_await eng::Wait(seconds);
    SetActive(tapWin, false);
}

// True animates only the advertisement button, after 1.5 seconds, and leaves the next button as it
// is. False acts at once: the advertisement button is blocked and the next button gets the idle
// animation in its place.
void UIManager::WinActiveAnimButton(bool activeOne) {
    if (activeOne) {
        StartCoroutine(PlayAdsButtonAfter(WinAdsButtonDelay));
        return;
    }
    SetInteractable(btAdDoubleCoins, false);
    Play(anWinButtonAds, ButtonCoinsE_AdsBlock);
    Play(anWinButtonNext, ButtonCoinIdleEndGame);
}

eng::Seq UIManager::PlayAdsButtonAfter(float seconds) {
    co_await eng::Wait(seconds);
    Play(anWinButtonAds, ButtonAdsEndGameIdle);
}

// Without a network the advertisement buttons stay as they are: a press finds no video and the
// countdown goes on.
void UIManager::DisableAdButtons() {}

// ---- advertisement popups ---------------------------------------------------------------------

void UIManager::OnMainThread(std::function<void(UIManager&)> change) {
    // The local copy shares ownership of the queue, so it stays alive during this call even if the
    // worker is destroyed meanwhile.
    std::shared_ptr<publisher::JobQueue> jobs = mainThreadJobs;
    // Reached only when Start has not run yet or found no worker; otherwise the stored queue is
    // used and no object is looked up.
    if (!jobs)
        if (const publisher::MainThreadWorker* worker = publisher::MainThreadWorker::instance.Get())
            jobs = worker->queue();
    // The change is lost and not kept for later, so a caller cannot count on the popup having
    // changed; the log is the only sign.
    if (!jobs) {
        eng::Log::Error("no main-thread worker in the scene: the HUD's popup change is dropped");
        return;
    }
    // The job owns the change and a copy of the handle. The HUD is resolved when the job runs, so
    // one destroyed in between makes the job do nothing.
    jobs->Add([hudHandle = self, change = std::move(change)] {
        if (UIManager* hud = hudHandle.Get()) change(*hud);
    });
}

// Either value resets the timer and hides the close button. True then starts the count that lets
// FixedUpdate bring the button back; false stops it, so the button cannot appear after the popup
// has gone.
void UIManager::ShowPopupAdLoading(bool value) {
    OnMainThread([value](UIManager& hud) {
        hud.popupAdLoadingCancelTimer = 0;
        hud.popUpAdLoadingTimerEnabled = value;
        SetActive(hud.popUpAdLoadingButton, false);
        SetActive(hud.popUpAdLoading, value);
    });
}

void UIManager::ShowPopupAdErrorMessage(bool value) {
    // Leaves the message as it is, so showing the popup this way repeats the words it last held.
    OnMainThread([value](UIManager& hud) { SetActive(hud.popUpAdErrorMessage, value); });
}

void UIManager::ShowPopupAdErrorMessage(bool value, const std::string& messageText) {
    // The message is captured by value because the caller's string may be gone by the time the job
    // runs. The words are filled in before the popup is switched on, so the old message is not
    // seen first.
    OnMainThread([value, messageText](UIManager& hud) {
        const eng::GameObject* popup = hud.popUpAdErrorMessage.Get();
        const eng::Transform* panel = Child(popup ? &popup->transform() : nullptr, ErrorPanelChild);
        if (eng::Text* text = TextOf(Child(panel, ErrorMessageChild))) text->text = messageText;
        SetActive(hud.popUpAdErrorMessage, value);
    });
}

void UIManager::SetLoadingAdCancelButtonActive(bool value) {
    // Does not touch the timer: if the count is still running, FixedUpdate shows the button at its
    // limit even after false was passed here.
    OnMainThread([value](UIManager& hud) { SetActive(hud.popUpAdLoadingButton, value); });
}

void UIManager::CloseAdFailedToLoadPopUp() {
    const ShownLevel* level = Level();
    // Only a dead player has a countdown to give back; in other cases closing the popup changes
    // nothing here.
    if (!level || !level->GetPlayerIsDead()) return;
    // Undoes both halves of the hold that RewardedVideoMissed placed. Hiding the popup itself is
    // not done here.
    desabledTime = true;
    SetActiveClockTime(true);
}

void UIManager::RewardedVideoMissed(publisher::RewardMissed why) {
    // Cleared for every reason, before the early return, since RewardedVideoStarted set it and the
    // countdown would otherwise stand still.
    IsAds = false;
    ShowPopupAdLoading(false);
    // A player who closed the video knows why there is no reward, so no error popup is shown and
    // the countdown is not held.
    if (why == publisher::RewardMissed::Closed) return;
    // Held as closing the popup gives it back.
    if (const ShownLevel* level = Level(); level && level->GetPlayerIsDead()) {
        // Both flags are changed together, and CloseAdFailedToLoadPopUp must set both back, or the
        // countdown would stay held.
        desabledTime = false;
        SetActiveClockTime(false);
    }
    const data::InSixLanguages& reason =
        why == publisher::RewardMissed::NoVideo ? data::LanguageTable::NoVideo : data::LanguageTable::VideoFailed;
    const data::Valores* record = data::JsonLoad::CurrentRecord();
    // A missing record or a language without a group falls back to group 0. The result of Pick is
    // used below without a test, so the language has to be a known one by then.
    const int language = record && data::LanguageTable::HasGroup(record->language) ? record->language : 0;
    ShowPopupAdErrorMessage(true, std::string(*data::LanguageTable::Pick(reason, language)));
}

// ---- indicators, marks and counters -----------------------------------------------------------

void UIManager::SocialMediesEnabled() {
    const data::Valores* record = data::JsonLoad::CurrentRecord();
    if (!record) return;
    // The order is the record's numbering: link 0 is imSmFacebook and link 3 is imSmRateUs.
    // SocialMidiaCount must not exceed the four entries, and reordering them would mark the wrong
    // link.
    const eng::Handle<eng::UiImage>* links[] = {&imSmFacebook, &imSmInstagran, &imSmTwitter, &imSmRateUs};
    for (int link = 0; link < data::Valores::SocialMidiaCount; ++link)
        if (eng::UiImage* image = links[link]->Get(); image && record->IsSocialMidiaRewarded(link))
            image->sprite = spSocialMidiaModify;
}

// Sets both objects of each pair from the saved setting, so it can be called again after any
// change. Without a record the objects stay as they were.
void UIManager::ToggleSoundsEnabled() {
    const data::Valores* record = data::JsonLoad::CurrentRecord();
    if (!record) return;
    ShowSwitch(record->sfxActive, goSfxEnabledOn, goSfxEnabledOff);
    ShowSwitch(record->vibrationActive, goVibrationEnabledOn, goVibrationEnabledOff);
    // The battery pair follows the shadow setting: goBaterryOn is shown while shadows are active.
    ShowSwitch(record->shadowActive, goBaterryOn, goBaterryOff);
}

// Writes the same diamond total to the win and death panels, so it has to be called again when the
// total changes. The greying only goes one way: nothing here restores the colours.
void UIManager::StartColorImageDimond() {
    if (const data::Valores* record = data::JsonLoad::CurrentRecord()) {
        SetText(txYouHaveDimond, std::to_string(record->diamond));
        SetText(txDeathYouHaveDimond, std::to_string(record->diamond));
    }
    const ShownLevel* level = Level();
    if (!level || !level->SubLevelDimondGiven()) return;
    SetColor(imDimondPlus, GreyDimondPlus);
    SetColor(imBGDimondPlus, GreyDimondPlusBackground);
    if (eng::Text* text = txDimondPlus.Get()) text->color = GreyDimondPlusText;
}

void UIManager::ButtonShopDesabled(bool desabled) {
    // Logs whether the button can be used, not the argument: passing true logs False.
    eng::Log::Debug("ButtonShop: ", desabled ? "False" : "True");
    SetInteractable(btShopInGame, !desabled);
}

void UIManager::ValorScroolBarStart(float valor) {
    if (eng::Scrollbar* bar = scrollMySkins.Get()) bar->SetValue(valor);
}

void UIManager::AnimLevelHud(float time) { StartCoroutine(PlayLevelMarkAfter(time)); }

eng::Seq UIManager::PlayLevelMarkAfter(float seconds) {
    co_await eng::Wait(seconds);
    // Looked up after the wait, not before, because the level may have gone or changed its
    // sub-level in the meantime.
    const ShownLevel* level = Level();
    // States exist for sub-levels 1 to 3 only; with another number the coroutine ends and the mark
    // keeps its current animation.
    if (!level || level->SubLevel() < 1 || level->SubLevel() > 3) co_return;
    const std::string state = LevelMarkState + std::to_string(level->SubLevel());
    Play(markToggleAnim, state);
}

// ---- leaving the game -------------------------------------------------------------------------

void UIManager::ClickButtonCloseProject() {
    // The first press of the back key opens the question and a second press while it is open
    // quits, so the key also works as the answer yes.
    if (IsShown(exitScreen)) {
        ExitGame();
        return;
    }
    // Translated before it is shown, so the question appears in the right language from its first
    // frame.
    TranslateText();
    SetActive(exitScreen, true);
}

void UIManager::TranslateText() {
    const data::Valores* record = data::JsonLoad::CurrentRecord();
    if (!record) return;
    // The language is read at each opening, so a change made in the settings takes effect the next
    // time. For a language without an entry the text is left as it is.
    if (const auto question = data::LanguageTable::Pick(data::LanguageTable::ExitQuestion, record->language))
        SetText(txExitScreen, std::string(*question));
}

void UIManager::ExitGame() { eng::Application::Quit(); }

// ---- the developer overlay --------------------------------------------------------------------

void UIManager::DebugScreenAddMessage(const std::string& message) {
    // An empty change means there is nothing to draw, and no job is queued. The message is added
    // on the caller's thread; only the change to the text waits for the main thread.
    if (TextChange change = AddDebugMessage(message))
        OnMainThread([change = std::move(change)](UIManager& hud) { change(hud); });
}

UIManager* Hud() { return UIManager::instance.Get(); }

} // namespace ui
