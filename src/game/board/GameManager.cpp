/*
 * Runs one sub-level from its start to its win, and gives scene content and other code named
 * operations to call. Awake finds the player and the light, Start applies the saved settings to
 * the scene, and the mud and coin counters then grow as the level is played. In arcade mode the
 * last painted square leads to WinGame, which freezes the level, fills the win screen, gives the
 * diamond and saves progress after the third sub-level. Work that takes time runs in coroutines,
 * which look the HUD and the saved record up again after waiting. Scene changes and death choices
 * go through short-lived helpers that work on this object's own state.
 */
#include "game/board/GameManager.h"

#include "game/audio/SoundManager.h"
#include "game/board/DeathChoices.h"
#include "game/board/LevelParts.h"
#include "game/board/ObjectNames.h"
#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/SceneFlow.h"
#include "game/data/BancoDeDados.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"
#include "game/data/PreferenceKeys.h"
#include "engine/audio/AudioClipData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Network.h"
#include "engine/device/WebAddress.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/publisher/MineSDKManager.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/TimeCompeticao.h"
#include "game/ui/UIManager.h"

namespace board {

using audio::Sound;

// The quoted names are the keys by which fields and operations are reached from outside the code,
// so renaming a string here breaks content that uses it, while renaming only the C++ member does
// not. ReloadScene has two overloads, and the cast picks the one without a delay.
MUD_COMPONENT(GameManager) {
    t.Enum<GameManager::ModeGame>({{"history", GameManager::ModeGame::history},
                                   {"arcade", GameManager::ModeGame::arcade}})
        .Field("soLogoHaybolt", &GameManager::soLogoHaybolt)
        .Field("actualLevel", &GameManager::actualLevel)
        .Field("intSubFases", &GameManager::intSubFases)
        .Field("modeGame", &GameManager::modeGame)
        .Field("lastLevel", &GameManager::lastLevel)
        .Field("lastLevelGame", &GameManager::lastLevelGame)
        .Field("setValorVibration", &GameManager::setValorVibration)
        .Field("objectsActive", &GameManager::objectsActive)
        .Field("valorRevive", &GameManager::valorRevive)
        .Field("valorReviveB", &GameManager::valorReviveB)
        .Field("valorReviveC", &GameManager::valorReviveC)
        .Field("valorReviveDimond", &GameManager::valorReviveDimond)
        .Field("valorNextLevelDimond", &GameManager::valorNextLevelDimond)
        .Field("afterDeathChooseTime", &GameManager::afterDeathChooseTime)
        .Field("disableCoinsAfterCollection", &GameManager::disableCoinsAfterCollection)
        .Field("animFinalFender", &GameManager::animFinalFender)
        .Field("goPausePanel", &GameManager::goPausePanel)
        .Field("verificationActiveCoin", &GameManager::verificationActiveCoin)
        .Field("developerKeys", &GameManager::developerKeys)
        .Field("challenge", &GameManager::challenge)
        .Op("CoinAwakeModifyInLevels", &GameManager::CoinAwakeModifyInLevels)
        .Op("TranslateLevel", &GameManager::TranslateLevel)
        .Op("SumOfMud", &GameManager::SumOfMud)
        .Op("SquareMudInLevel", &GameManager::SquareMudInLevel)
        .Op("CalculedYouCollected", &GameManager::CalculedYouCollected)
        .Op("CoinsAdd", &GameManager::CoinsAdd)
        .Op("NumberOfCoinsUI", &GameManager::NumberOfCoinsUI)
        .Op("AllCoinsInStage", &GameManager::AllCoinsInStage)
        .Op("DoubleCoins", &GameManager::DoubleCoins)
        .Op("PauseGame", &GameManager::PauseGame)
        .Op("WinGame", &GameManager::WinGame)
        .Op("AddLevelIntSubFase3", &GameManager::AddLevelIntSubFase3)
        .Op("ActiveAnimDimondPlus", &GameManager::ActiveAnimDimondPlus)
        .Op("EndGameCoinsSo", &GameManager::EndGameCoinsSo)
        .Op("ActiveFinalFender", &GameManager::ActiveFinalFender)
        .Op("SetPlayerIsDead", &GameManager::SetPlayerIsDead)
        .Op("PauseTimeCompetition", &GameManager::PauseTimeCompetition)
        .Op("ReloadScene", static_cast<void (GameManager::*)()>(&GameManager::ReloadScene))
        .Op("DeathPlayerReloadScenenow", &GameManager::DeathPlayerReloadScenenow)
        .Op("NextScene", &GameManager::NextScene)
        .Op("NextSceneEnum", &GameManager::NextSceneEnum)
        .Op("ReturnFirstLevel", &GameManager::ReturnFirstLevel)
        .Op("NextFinalScene", &GameManager::NextFinalScene)
        .Op("ReloadChoseSkin", &GameManager::ReloadChoseSkin)
        .Op("MenuScene", &GameManager::MenuScene)
        .Op("LoadScene", &GameManager::LoadScene)
        .Op("GoSceneConfig", &GameManager::GoSceneConfig)
        .Op("CloseLastLevel", &GameManager::CloseLastLevel)
        .Op("ActiveAnimLoadAuto", &GameManager::ActiveAnimLoadAuto)
        .Op("AfterDeathSelectContinue", &GameManager::AfterDeathSelectContinue)
        .Op("AsdRevive", &GameManager::AsdRevive)
        .Op("AfterDeathSelectPay", &GameManager::AfterDeathSelectPay)
        .Op("AfterDeathSelectX", &GameManager::AfterDeathSelectX)
        .Op("ButtonNextScene", &GameManager::ButtonNextScene)
        .Op("BoolResetSoLogoHaybolt", &GameManager::BoolResetSoLogoHaybolt)
        .Op("UiDeathPlayer", &GameManager::UiDeathPlayer)
        .Op("AdDoubleCoins", &GameManager::AdDoubleCoins)
        .Op("WinDoubleCoins", &GameManager::WinDoubleCoins)
        .Op("DoubleCoinsAnim", &GameManager::DoubleCoinsAnim)
        .Op("CoinsInSocialMedia", &GameManager::CoinsInSocialMedia)
        .Op("ConfigVibration", &GameManager::ConfigVibration)
        .Op("ConfigBaterry", &GameManager::ConfigBaterry)
        .Op("ActiveHard", &GameManager::ActiveHard)
        .Op("RateUs", &GameManager::RateUs)
        .Op("SfxActive", &GameManager::SfxActive)
        .Op("DownVolMusic", &GameManager::DownVolMusic)
        .Op("ClockTime", &GameManager::ClockTime)
        .Op("ButtonPress", &GameManager::ButtonPress)
        .Op("PayRevive", &GameManager::PayRevive)
        .Op("OtherAudioClipPressButton", &GameManager::OtherAudioClipPressButton)
        .Op("VolOtherAudioClipPressButton", &GameManager::VolOtherAudioClipPressButton)
        .Op("PitchOtherAudioClipPressButton", &GameManager::PitchOtherAudioClipPressButton);
}

namespace {

// Seconds between two steps of the win screen's count-up; 50 coins take 50 x 0.04 = 2 seconds.
constexpr float CoinCountStep = 0.04f;
constexpr int SocialMediaReward = 100;

// A rewarded video that brings nothing: the HUD takes its popup down and says why.
publisher::MineSDKManager::Missed HudHearsMissedReward() {
    // The HUD is held by handle and looked up when the video fails, because the scene may have
    // changed by then; without a HUD the reason is dropped.
    return [hud = eng::Handle<ui::UIManager>(Hud())](publisher::RewardMissed why) {
        if (ui::UIManager* shown = hud.Get()) shown->RewardedVideoMissed(why);
    };
}

} // namespace

// Reads the registered instance, so callers need no pointer to the manager. Either flag is enough:
// a pause ends with PauseGame(false), an ended level with SetEndGame(false).
bool GameManager::Frozen() {
    const GameManager* manager = instance.Get();
    return manager && (manager->pauseGame || manager->endGame);
}

// ---- creation and start -----------------------------------------------------------------------

void GameManager::Awake() {
    // A manager that is already registered keeps its place; this one registers only where the slot
    // is empty.
    if (!instance) instance = this;
    if (!current) current = this;
    // myPlayer stays empty when the scene has no player, which is why its users test it before
    // each call.
    if (eng::GameObject* player = eng::Find(ObjectName::Player)) myPlayer = player->GetComponent<PlayerControl>();
    if (eng::GameObject* light = eng::Find(ObjectName::DirectionalLight))
        lightInGame = light->GetComponent<eng::Light>();
    // The revive price is settled here, before Start, so that ReviveCoins answers with this
    // sub-level's price.
    CoinAwakeModifyInLevels();
}

// Sub-levels count from 1 and the flags from 0, so sub-level 2 reads flag 1. Without soLogoHaybolt
// the diamond counts as not given.
bool GameManager::SubLevelDimondGiven() const {
    return soLogoHaybolt && SOLogoHaybolt::Flag(soLogoHaybolt->dimond, intSubFases - 1);
}

// Picks the revive price in coins by sub-level: the first is free, the second costs valorReviveB
// and the third valorReviveC. With another sub-level number valorRevive keeps the value the scene
// gave it.
void GameManager::CoinAwakeModifyInLevels() {
    switch (intSubFases) {
    case 1: valorRevive = 0; break;
    case 2: valorRevive = valorReviveB; break;
    case 3: valorRevive = valorReviveC; break;
    default: break;
    }
}

// F7 on a developer's keyboard: the social-link rewards can be earned again, for trying them out.
void GameManager::Update() {
    // Handled before the developer check, so that the pause key works whether developerKeys is on
    // or off.
    if (eng::Input::GetKeyDown(eng::Key::Pause)) PauseWithPanel();
    if (!developerKeys || !eng::Input::GetKeyDown(eng::Key::F7)) return;
    // Clearing a link's flag is enough, since CoinsInSocialMedia looks at nothing else before it
    // pays; coins already paid stay in the balance.
    if (data::Valores* record = Record())
        for (int link = 0; link < data::Valores::SocialMidiaCount; ++link) record->SetSocialMidiaRewarded(link, false);
}

void GameManager::Start() {
    NumberOfCoinsUI();
    // The handle is kept because WinGame needs it to show the same object that is hidden here.
    winGameParticles = eng::Find(ObjectName::WinParticles);
    SetActive(winGameParticles, false);
    PlayMarkToggle("BGToggleSubFasesIdle");
    TranslateLevel();
    // The next two calls bring the saved settings into the running scene; ConfigVibration and
    // ConfigBaterry do the same when the player changes them.
    StartVibrationValor();
    StartBaterry();
    LoadStringsPlay();
    dead = false;
    if (audio::SoundManager* sound = Sound()) sound->DownVolMusic(false);
    // Applies the saved difficulty to the scene's own objects; those the board brings get it
    // through AddObjectsActive, whichever of the two runs first.
    ActiveHardObjects();
}

// The sub-level number completes the state name: "BGToggleSubFasesIdle" on sub-level 2 plays
// "BGToggleSubFasesIdle2". The animator therefore needs one state per sub-level for each prefix
// used.
void GameManager::PlayMarkToggle(const std::string& statePrefix) {
    if (ui::UIManager* hud = Hud()) Play(hud->markToggleAnim, statePrefix + std::to_string(intSubFases));
}

// Writes the word for a level or a challenge in the saved language, followed directly by the
// number, so any space between them must be part of the word. When Pick finds no word for the
// language, the label keeps its text.
void GameManager::TranslateLevel() {
    const data::Valores* record = Record();
    ui::UIManager* hud = Hud();
    if (!record || !hud) return;
    const data::InSixLanguages& words = challenge ? data::LanguageTable::ChallengeWord : data::LanguageTable::LevelWord;
    if (const auto word = data::LanguageTable::Pick(words, record->language))
        SetText(hud->txLevel, std::string(*word) + std::to_string(actualLevel));
}

// Zero stands for vibration off, and a missing record counts as off too.
void GameManager::StartVibrationValor() {
    const data::Valores* record = Record();
    valorVibration = record && record->vibrationActive ? setValorVibration : 0;
}

// One saved flag decides both shadows and frame rate: soft shadows with a target of 60 frames per
// second, or no shadows with 40. Without a record the cheaper pair applies, and the frame rate is
// set even when the scene has no light.
void GameManager::StartBaterry() {
    const data::Valores* record = Record();
    const bool shadows = record && record->shadowActive;
    if (eng::Light* light = lightInGame.Get())
        light->shadows = shadows ? eng::LightShadows::Soft : eng::LightShadows::None;
    eng::Time::SetTargetFrameRate(shadows ? 60 : 40);
}

void GameManager::LoadStringsPlay() { Flow().NameScenes(); }

// Shows the listed objects at difficulty 1 and hides them at 0. With any other saved value, or
// without a record, they stay as the scene left them.
void GameManager::ActiveHardObjects() {
    const data::Valores* record = Record();
    if (objectsActive.empty() || !record) return;
    if (record->dificuty != 0 && record->dificuty != 1) return;
    for (const eng::Handle<eng::GameObject>& object : objectsActive) SetActive(object, record->dificuty == 1);
}

// Applies the difficulty to the whole list again, not just to the new objects; repeating it gives
// the earlier ones the same state.
void GameManager::AddObjectsActive(const std::vector<eng::Handle<eng::GameObject>>& objects) {
    objectsActive.insert(objectsActive.end(), objects.begin(), objects.end());
    ActiveHardObjects();
}

// ---- mud and coins ----------------------------------------------------------------------------

void GameManager::SumOfMud() { ++allMudInGame; }

// Counts a painted square and, in arcade mode, wins the level when the count reaches the total:
// with 40 squares the 40th call wins. In history mode it only counts, and WatchBossEscape reads
// the result.
void GameManager::SquareMudInLevel() {
    ++squareOfMudActual;
    if (modeGame != ModeGame::arcade || squareOfMudActual < allMudInGame) return;
    if (PlayerControl* player = PlayerControl::instance.Get()) player->ActiveWin();
    CalculedYouCollected();
    WinGame();
}

// Swaps the two captions when coins were left behind, for example 7 taken of 10. With all of them
// taken, or none in the level, the captions stay as they are.
void GameManager::CalculedYouCollected() {
    ui::UIManager* hud = Hud();
    if (!hud || actualCoinsInLevel >= allCoinsInLevel) return;
    SetActive(hud->goNameAtThisSubLevel, true);
    SetActive(hud->goNameYouCollected, false);
}

// The balance grows by the coin's worth but the level count by one: a coin worth 5 adds 5 to
// actualCoins and 1 to actualCoinsInLevel. This keeps the count comparable with allCoinsInLevel,
// which AllCoinsInStage also raises by one at a time.
void GameManager::CoinsAdd(int valorCoins) {
    if (data::Valores* record = Record()) record->actualCoins += valorCoins;
    ++actualCoinsInLevel;
    NumberOfCoinsUI();
}

// Code that changes the balance has to call this afterwards, because the game and shop labels hold
// copies of the number as text.
void GameManager::NumberOfCoinsUI() {
    const data::Valores* record = Record();
    ui::UIManager* hud = Hud();
    if (!record || !hud) return;
    const std::string coins = std::to_string(record->actualCoins);
    SetText(hud->txCoin, coins);
    SetText(hud->shopMyCoins, coins);
}

void GameManager::AllCoinsInStage() { ++allCoinsInLevel; }

void GameManager::DoubleCoins() {
    if (data::Valores* record = Record()) record->actualCoins += allCoinsInLevel;
}

// ---- level flow -------------------------------------------------------------------------------

void GameManager::PauseGame(bool pause) {
    pauseGame = pause;
    if (PlayerControl* player = myPlayer.Get()) player->SetSpeedInPause(pause);
}

void GameManager::OnApplicationPause(bool paused) {
    // Only leaving the window acts; coming back keeps the level paused until something calls
    // PauseGame(false).
    if (paused) PauseWithPanel();
}

void GameManager::PauseWithPanel() {
    // An ended level must not get the pause panel over its win or death screen. A second pause
    // request changes nothing either, so the pause key never resumes the level.
    if (pauseGame || endGame) return;
    PauseGame(true);
    SetActive(goPausePanel, true);
}

// Ends the level. The freeze, player animation, particles, sound and HUD changes happen in both
// modes; the diamond, the sub-level mark and the saved progress belong to arcade mode alone.
void GameManager::WinGame() {
    // Set first, so that Frozen already reports the level as ended while the steps below run.
    endGame = true;
    if (PlayerControl* player = myPlayer.Get()) player->WinAnimationPlay();
    SetActive(winGameParticles, true);
    if (audio::SoundManager* sound = Sound()) {
        sound->WinAudio(1);
        sound->WinVolDownMusic();
    }
    ui::UIManager* hud = Hud();
    if (hud) {
        hud->SetActiveTime(false);
        hud->WinActiveAnimButton(true);
    }
    EndGameCoinsSo();
    if (modeGame == ModeGame::arcade) {
        // The game's very last level leads to the final scene in place of the usual win panel.
        if (lastLevelGame)
            ReturnFirstLevel(SceneFlow::FinalSceneName);
        else if (hud)
            hud->WinHud();
        PlayMarkToggle("BGToggleSubFaseEnd");
        if (hud) {
            if (const data::Valores* record = Record())
                SetText(hud->textTimeAfterWinActualCoins, std::to_string(record->actualCoins));
            // With disableCoinsAfterCollection on, the label shows the level's whole coin total,
            // otherwise the coins taken in this run.
            SetText(hud->textTimeAfterWinCoinsInLevel,
                    std::to_string(disableCoinsAfterCollection ? allCoinsInLevel : actualCoinsInLevel));
        }
        // The diamond is given only if its flag was clear and could be set, so winning the same
        // sub-level again pays nothing while the flag stands. Sub-level 3 uses flag 2.
        const int dimondIndex = intSubFases - 1;
        if (soLogoHaybolt && !SOLogoHaybolt::Flag(soLogoHaybolt->dimond, dimondIndex) &&
            SOLogoHaybolt::SetFlag(soLogoHaybolt->dimond, dimondIndex))
            ActiveAnimDimondPlus();
        // On the third sub-level this saves at once, while the diamond's coroutine is still
        // waiting; that coroutine saves again after paying.
        AddLevelIntSubFase3();
    }
    // Comes after the steps that bring up the win screen, so that they cannot undo what is
    // disabled here.
    if (!eng::Network::IsReachable() && hud) hud->DisableAdButtons();
}

// Progress moves on only after the third sub-level. A story win of level 4 stores 5 in the saved
// values, whereas a challenge win leaves the story level alone and raises its own counter; both
// then save.
void GameManager::AddLevelIntSubFase3() {
    if (intSubFases != 3) return;
    if (challenge) OpenNextChallenge();
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    if (!load) return;
    if (!challenge) load->valores.actualLevel = actualLevel + 1;
    load->SaveDados();
}

// The counter holds how many challenges are open; winning one again opens nothing new.
void GameManager::OpenNextChallenge() {
    const std::string_view counter = data::PreferenceKeys::LevelsChallenger;
    // With the counter at 3, winning challenge 3 stores 4, while winning challenge 2 leaves it at
    // 3.
    if (data::BancoDeDados::Read(counter) <= actualLevel) data::BancoDeDados::Store(counter, actualLevel + 1);
}

// Acts only on the third sub-level, the last of its level, so that the next level starts with its
// records reset.
void GameManager::EndGameCoinsSo() {
    if (intSubFases == 3 && soLogoHaybolt) soLogoHaybolt->ResetAllValors();
}

void GameManager::ActiveAnimDimondPlus() { StartCoroutine(YouHaveValorDimond()); }

// Pays the diamond 0.2 seconds after the win, starts the HUD animation at 1.6 seconds and changes
// the number at 1.8. The payment does not depend on the HUD, so a missing one costs the player
// nothing.
eng::Seq GameManager::YouHaveValorDimond() {
    co_await eng::Wait(0.2f);
    // On the third sub-level the diamond flags are reset before the save below, so the file holds
    // the reset together with the new diamond.
    if (intSubFases == 3 && soLogoHaybolt) soLogoHaybolt->ResetDimondLevel();
    if (data::Valores* record = Record()) record->diamond += 1;
    // The third sub-level's win saved before its diamond came: the file must hold it too.
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    if (intSubFases == 3 && load) load->SaveDados();
    co_await eng::Wait(1.4f);
    if (ui::UIManager* hud = Hud()) Play(hud->anDimondYouHave, "Active");
    co_await eng::Wait(0.2f);
    // Fetched again, since the HUD or the record may have gone during the wait.
    ui::UIManager* hud = Hud();
    const data::Valores* record = Record();
    if (hud && record) SetText(hud->txYouHaveDimond, std::to_string(record->diamond));
}

// Lets a fence that is known only at run time take the place of the one set in the scene; it must
// be stored before the watch starts.
void GameManager::ActiveFenderScapeBoss(eng::Animator* bossScapeFinalFence) {
    animFinalFender = bossScapeFinalFence;
    ActiveFinalFender();
}

void GameManager::ActiveFinalFender() { StartCoroutine(WatchBossEscape()); }

// Looks every half second whether all mud is painted, then opens the fence. boolAllPaintSquad
// stays false from then on, so starting the watch again plays the animation without waiting.
eng::Seq GameManager::WatchBossEscape() {
    while (boolAllPaintSquad) {
        co_await eng::Wait(0.5f);
        if (squareOfMudActual >= allMudInGame) boolAllPaintSquad = false;
    }
    Play(animFinalFender, "Active");
}

void GameManager::PauseTimeCompetition() {
    if (ui::TimeCompeticao* competition = ui::TimeCompeticao::instance.Get()) competition->ActiveTime(false);
}

// ---- scene changes ----------------------------------------------------------------------------

SceneFlow GameManager::Flow() { return SceneFlow(*this); }

// Each call makes a new SceneFlow over this manager, so whatever must outlast the call has to live
// in the manager and not in the helper.
void GameManager::StartNextScene(float time, const std::string& scene) { Flow().LoadAfter(time, scene); }
// Loads the current scene at once; the overload below takes a delay.
void GameManager::ReloadScene() { Flow().Load(actualScene); }
void GameManager::ReloadScene(float time) { Flow().ReloadAfter(time); }
void GameManager::DeathPlayerReloadScenenow() { Flow().ReloadAfterDeath(); }
void GameManager::NextScene() { Flow().GoToNextScene(); }
void GameManager::NextSceneEnum(float time) { Flow().GoToNextSceneAfter(time); }
void GameManager::ReturnFirstLevel(const std::string& nameLevel) { Flow().GoBackTo(nameLevel); }
void GameManager::NextFinalScene() { Flow().GoToFinalScene(); }
void GameManager::ReloadChoseSkin() { Flow().ReloadForNewSkin(); }
void GameManager::MenuScene() { Flow().GoToMenu(); }
void GameManager::LoadScene(const std::string& nameScene) { Flow().Load(nameScene); }
void GameManager::GoSceneConfig() { Flow().GoToTypedLevel(); }
void GameManager::CloseLastLevel() { Flow().QuitAfterLastLevel(); }
void GameManager::ActiveAnimLoadAuto(float preTimeAnim) { Flow().ShowLoadingScreenAfter(preTimeAnim); }

// ---- death choices ----------------------------------------------------------------------------

DeathChoices GameManager::Choices() { return DeathChoices(*this); }

// These buttons share one acceptance flag, deathChoiceAccepted, kept in the manager because a
// DeathChoices object lasts for a single call.
void GameManager::AfterDeathSelectContinue() { Choices().RetryForDimonds(); }
void GameManager::AsdRevive() { Choices().RetryAfterVideo(); }
void GameManager::AfterDeathSelectPay() { Choices().RetryFree(); }
void GameManager::AfterDeathSelectX(float timeLoad) { Choices().GiveUp(timeLoad); }
void GameManager::ButtonNextScene() { Choices().SkipForDimonds(); }
void GameManager::BoolResetSoLogoHaybolt(bool active) { Choices().ResetSkipOffer(active); }

void GameManager::UiDeathPlayer() {
    if (PlayerControl* player = myPlayer.Get()) player->UiHudDeathPlayer();
}

// ---- rewards ----------------------------------------------------------------------------------

// The reward may come after the level is gone; then nobody is paid.
void GameManager::ShowReward(void (*reward)(GameManager& level)) {
    // The reward is a plain function that gets the level as an argument, so it cannot hold on to a
    // pointer to it; the handle captured here decides whether the level still exists.
    publisher::MineSDKManager::ShowReward(
        [self = eng::Handle<GameManager>(this), reward] {
            if (GameManager* manager = self.Get()) reward(*manager);
        },
        HudHearsMissedReward());
}

void GameManager::AdDoubleCoins() {
    ShowReward([](GameManager& level) { level.RewardAdDoubleCoins(); });
}

// The button is spent once its video has paid.
void GameManager::RewardAdDoubleCoins() {
    // The loading popup is taken down here because the video paid; when it brings nothing,
    // HudHearsMissedReward leaves that to the HUD.
    if (ui::UIManager* hud = Hud()) {
        hud->ShowPopupAdLoading(false);
        hud->WinActiveAnimButton(false);
    }
    if (audio::SoundManager* sound = Sound()) sound->DoubleCoins();
    WinDoubleCoins();
}

void GameManager::WinDoubleCoins() { DoubleCoinsAnim(); }

void GameManager::DoubleCoinsAnim() {
    // The flag is set before the coroutine starts and is not cleared again in this level, so a
    // second press during the count cannot pay twice.
    if (doubleCoinsStarted) return;
    doubleCoinsStarted = true;
    StartCoroutine(CountCoinsTwice());
}

// The level's coins are paid a second time, all at once, so leaving the win screen early loses
// nothing; the win screen then counts the level's coins and the balance up to what was paid.
eng::Seq GameManager::CountCoinsTwice() {
    // Takes the level's total and not the coins picked up. With 30 coins and a balance of 500, the
    // balance becomes 530 at once, and the labels then run from 31 to 60 and from 501 to 530 in
    // 1.2 seconds.
    const int coins = allCoinsInLevel;
    if (coins <= 0) co_return;
    actualCoinsInLevel = coins;
    data::Valores* record = Record();
    // The balance before payment is kept because the label has to climb from it, although the
    // record already holds the final sum.
    const int before = record ? record->actualCoins : 0;
    if (record) record->actualCoins = before + coins;
    if (shop::ShopSistem* shop = shop::ShopSistem::instance.Get()) shop->ActiveAnimLoja();
    for (int step = 1; step <= coins; ++step) {
        co_await eng::Wait(CoinCountStep);
        ++actualCoinsInLevel;
        ui::UIManager* hud = Hud();
        // Without a HUD the count goes on unseen, so actualCoinsInLevel still ends at twice the
        // total.
        if (!hud) continue;
        SetText(hud->textTimeAfterWinCoinsInLevel, std::to_string(actualCoinsInLevel));
        SetText(hud->textTimeAfterWinActualCoins, std::to_string(before + step));
        // The background animation stops with the last coin, when both labels show their final
        // numbers.
        if (step == coins)
            if (eng::Animator* background = hud->anWinBackGround.Get()) background->SetEnabled(false);
    }
}

void GameManager::CoinsInSocialMedia(int socialMedia) {
    // Controls number the links from 1 and the record from 0: link 1 uses flag 0. A number outside
    // the range, or a link already rewarded, pays nothing, yet the labels and link buttons below
    // are still refreshed.
    const int link = socialMedia - 1;
    data::Valores* record = Record();
    if (record && link >= 0 && link < data::Valores::SocialMidiaCount && !record->IsSocialMidiaRewarded(link)) {
        record->actualCoins += SocialMediaReward;
        if (ui::UIManager* hud = Hud()) SetActive(hud->popUpThanks, true);
        record->SetSocialMidiaRewarded(link, true);
    }
    NumberOfCoinsUI();
    if (ui::UIManager* hud = Hud()) hud->SocialMediesEnabled();
}

// ---- settings ---------------------------------------------------------------------------------

void GameManager::ConfigVibration(bool activeVibration) {
    // Takes effect in the running level at once, while the record keeps the choice for the next
    // Start.
    valorVibration = activeVibration ? setValorVibration : 0;
    if (data::Valores* record = Record()) record->vibrationActive = activeVibration;
}

void GameManager::ConfigBaterry(bool activeShadow) {
    // The record must change first, because StartBaterry reads the setting back from it.
    if (data::Valores* record = Record()) record->shadowActive = activeShadow;
    StartBaterry();
}

// A change of difficulty starts the game again from its first level.
void GameManager::ActiveHard(bool active) {
    ReturnFirstLevel(SceneFlow::FirstLevelScene);
    // Switching either way puts the saved level back to 1, and dificuty gets the 1 or 0 that
    // ActiveHardObjects tests.
    if (data::Valores* record = Record()) {
        record->actualLevel = 1;
        record->dificuty = active ? 1 : 0;
    }
    if (soLogoHaybolt) soLogoHaybolt->ResetAllValors();
}

void GameManager::RateUs(const std::string& site) { eng::WebAddress::Open(site); }

// ---- sounds -----------------------------------------------------------------------------------

void GameManager::SfxActive(bool active) {
    if (audio::SoundManager* sound = Sound()) sound->SfxActive(active);
}

void GameManager::DownVolMusic(bool down) {
    if (audio::SoundManager* sound = Sound()) sound->DownVolMusic(down);
}

void GameManager::ClockTime(bool active) {
    if (audio::SoundManager* sound = Sound()) sound->ClockTime(active);
}

void GameManager::ButtonPress() {
    if (audio::SoundManager* sound = Sound()) sound->ButtonPress();
}

void GameManager::PayRevive() {
    if (audio::SoundManager* sound = Sound()) sound->PayRevive();
}

// The clip is shared and the caller's reference is passed on, so no copy of the sound data is made
// here.
void GameManager::OtherAudioClipPressButton(std::shared_ptr<eng::AudioClipData> aclip) {
    if (audio::SoundManager* sound = Sound()) sound->OtherAudioClipPressButton(std::move(aclip));
}

void GameManager::VolOtherAudioClipPressButton(float volume) {
    if (audio::SoundManager* sound = Sound()) sound->VolOtherAudioClipPressButton(volume);
}

void GameManager::PitchOtherAudioClipPressButton(float pitch) {
    if (audio::SoundManager* sound = Sound()) sound->PitchOtherAudioClipPressButton(pitch);
}

} // namespace board
