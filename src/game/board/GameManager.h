#pragma once
// The level manager: which level and sub-level this scene is, the saved settings it applies, the
// two flags that freeze the level, the mud and coin counts, the win and the diamond, and what the
// win and settings screens offer. It hands its operations that change the scene to SceneFlow and
// those of the death screen's choices to DeathChoices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/ShownLevel.h"

namespace eng {
class Animator;
class Light;
struct AudioClipData;
} // namespace eng

namespace board {

class DeathChoices;
class PlayerControl;
class SceneFlow;
struct SOLogoHaybolt;

class GameManager : public ui::ShownLevel {
public:
    enum class ModeGame { history = 0, arcade = 1 };
    static constexpr const char* LevelScenePrefix = "FasesOficiais - ";

    static inline eng::Handle<GameManager> instance;

    std::shared_ptr<SOLogoHaybolt> soLogoHaybolt;
    int actualLevel = 0;
    uint8_t intSubFases = 0;
    ModeGame modeGame = ModeGame::history;
    bool lastLevel = false;
    bool lastLevelGame = false;
    std::string actualScene, nextScene, reloadFase;
    int setValorVibration = 0;
    int valorVibration = 0;
    eng::Handle<eng::Light> lightInGame;
    std::vector<eng::Handle<eng::GameObject>> objectsActive;
    int valorRevive = 0;
    int valorReviveB = 0;
    int valorReviveC = 0;
    int valorReviveDimond = 0;
    int valorNextLevelDimond = 0;
    float afterDeathChooseTime = 0;
    bool disableCoinsAfterCollection = false;
    bool pauseGame = false;
    bool endGame = false;
    bool dead = false;
    bool deathReloadSceneClick = false;
    eng::Handle<eng::GameObject> winGameParticles;
    eng::Handle<PlayerControl> myPlayer;
    eng::Vec3 lastSquadPosition{0, 0, 0};
    bool boolAllPaintSquad = true;
    eng::Handle<eng::Animator> animFinalFender;
    eng::Handle<eng::GameObject> goPausePanel; // what the pause button opens
    int allMudInGame = 0;
    int squareOfMudActual = 0;
    bool verificationActiveCoin = false;
    bool developerKeys = false; // scene setting: F7 acts only with it on
    // Scene setting: a challenge level, "FasesAdventure - " + actualLevel, outside the story: its
    // win opens the next challenge instead of the next story level.
    bool challenge = false;
    int allCoinsDesabled = 0;
    int allCoinsInLevel = 0;
    int actualCoinsInLevel = 0;

    // What the HUD reads of the level.
    bool LevelEnded() const override { return endGame; }
    int SubLevel() const override { return intSubFases; }
    bool SubLevelDimondGiven() const override;
    int ReviveCoins() const override { return valorRevive; }
    int ReviveDimond() const override { return valorReviveDimond; }
    int NextLevelDimond() const override { return valorNextLevelDimond; }

    // Whether the running level stands still (paused or ended); a scene without a level manager
    // never does.
    static bool Frozen();

    void Awake() override;
    void Start() override;
    void Update() override;
    // A level in play pauses as its pause button would when the player leaves the window, and
    // on the pause key (a controller's start button).
    void OnApplicationPause(bool paused) override;
    void PauseWithPanel();

    void CoinAwakeModifyInLevels();
    void TranslateLevel();
    void StartVibrationValor();
    void StartBaterry();
    void LoadStringsPlay();
    void ActiveHardObjects();
    // Objects of hard mode that the board brings (the drawing marks them): they join objectsActive
    // and take the saved difficulty at once.
    void AddObjectsActive(const std::vector<eng::Handle<eng::GameObject>>& objects);

    // Mud and coins.
    void SumOfMud();
    void SquareMudInLevel();
    void CalculedYouCollected();
    void CoinsAdd(int valorCoins);
    // The number of the next coin of this sub-level that remembers being taken (allCoinsDesabled).
    int NextCoinIndex() { return allCoinsDesabled++; }
    void NumberOfCoinsUI();
    void AllCoinsInStage();
    void DoubleCoins();

    // Level flow.
    void PauseGame(bool pause);
    void WinGame();
    void AddLevelIntSubFase3();
    void OpenNextChallenge();
    void ActiveAnimDimondPlus();
    void EndGameCoinsSo();
    void ActiveFenderScapeBoss(eng::Animator* bossScapeFinalFence);
    void ActiveFinalFender();
    std::string ActualSceneInGame() const { return actualScene; }
    // The level ends (freezes) on a win or a death, and runs on again after a revive.
    void SetEndGame(bool ended) { endGame = ended; }
    void SetPlayerIsDead(bool isDead) { dead = isDead; }
    bool GetPlayerIsDead() const override { return dead; }
    void SetLastSquadWinGame(const eng::Vec3& position) { lastSquadPosition = position; }
    eng::Vec3 GetLastSquadWinGame() const { return lastSquadPosition; }
    float AfterDeathChooseTime() const override { return afterDeathChooseTime; }
    void PauseTimeCompetition();

    // Scene changes.
    void StartNextScene(float time, const std::string& scene);
    void ReloadScene();
    void ReloadScene(float time);
    void DeathPlayerReloadScenenow();
    void NextScene();
    void NextSceneEnum(float time);
    void ReturnFirstLevel(const std::string& nameLevel);
    void NextFinalScene();
    void ReloadChoseSkin() override;
    void MenuScene();
    void LoadScene(const std::string& nameScene);
    void GoSceneConfig();
    void CloseLastLevel();
    void ActiveAnimLoadAuto(float preTimeAnim);

    // The ways on after a death.
    void AfterDeathSelectContinue();
    void AsdRevive();
    void AfterDeathSelectPay();
    void AfterDeathSelectX(float timeLoad) override;
    void ButtonNextScene();
    void BoolResetSoLogoHaybolt(bool active);
    void UiDeathPlayer();

    // Rewards.
    // The win panel's advertisement button: a rewarded video whose reward doubles the coins.
    void AdDoubleCoins();
    void WinDoubleCoins();
    // The coin count-up of the win screen; it pays once, whichever control or animation starts it.
    void DoubleCoinsAnim();
    void CoinsInSocialMedia(int socialMedia);

    // Settings.
    void ConfigVibration(bool activeVibration);
    void ConfigBaterry(bool activeShadow);
    void ActiveHard(bool active);
    void RateUs(const std::string& site);

    // Sounds the level's controls play.
    void SfxActive(bool active);
    void DownVolMusic(bool down);
    void ClockTime(bool active);
    void ButtonPress();
    void PayRevive();
    void OtherAudioClipPressButton(std::shared_ptr<eng::AudioClipData> aclip);
    void VolOtherAudioClipPressButton(float volume);
    void PitchOtherAudioClipPressButton(float pitch);

private:
    // The death choices keep what was accepted here, and ask for their video here.
    friend class DeathChoices;

    void PlayMarkToggle(const std::string& statePrefix);
    // A rewarded video whose reward runs on this level; a video that brings nothing is the HUD's
    // to report.
    void ShowReward(void (*reward)(GameManager& level));
    void RewardAdDoubleCoins();

    eng::Seq YouHaveValorDimond();
    eng::Seq WatchBossEscape();
    eng::Seq CountCoinsTwice();

    SceneFlow Flow();
    DeathChoices Choices();

    bool deathChoiceAccepted = false;
    bool doubleCoinsStarted = false;
};

} // namespace board
