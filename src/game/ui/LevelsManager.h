#pragma once
// The level screen of the menu: one button per history level and per challenge level, opened as
// far as the preference counters "Levels" and "LevelsChallenger" say, the history level in view
// highlighted, and the play button that starts the chosen mode from its first level. Counters
// larger than the lists open every button and never reach past them. "LevelsChallenger" counts
// the open challenges: the first is open from the start, and each win opens the next one.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class Button;
class Text;
class UiImage;
} // namespace eng

namespace ui {

class LevelsManager : public eng::Component {
public:
    static constexpr const char* HistoryCounter = "Levels";
    static constexpr const char* ChallengeCounter = "LevelsChallenger";
    static constexpr const char* IntroScene = "FaseIntro";
    static constexpr const char* ChallengeScenePrefix = "FasesAdventure - ";
    // Until the intro level ships, the story starts where the intro leads: the first level.
    static constexpr const char* FirstHistoryScene = "FasesOficiais - 1A";

    std::vector<eng::Handle<eng::Button>> buttonsSelectedFasesN;
    std::vector<eng::Handle<eng::Button>> buttonsSelectedFasesCha;
    std::vector<eng::Handle<eng::Button>> buttonsActiveAnim;
    std::vector<eng::Handle<eng::Animator>> animSelectedFasesN;
    std::vector<eng::Handle<eng::UiImage>> modifyImages;
    std::vector<eng::Handle<eng::GameObject>> brocheGo;
    std::vector<eng::Handle<eng::Text>> textSelected;
    std::vector<eng::Handle<eng::Text>> textSelectedDesafio;
    std::string nextSprit;
    int numberFasesHistory = 0;
    bool modeHistory = true;
    std::string loadScene;
    // Scene settings of this game: F1 and F4 act only with developerKeys on; goNoChallenges is
    // shown in the challenge list while no challenge level exists, and when play finds none.
    bool developerKeys = false;
    eng::Handle<eng::GameObject> goNoChallenges;

    void Start() override;
    void Update() override;

    void BoolModifyMode(bool modifyModo);
    void StringLoad(const std::string& scene);
    void DisabledButtonAnim(int numberPlayAnim);
    void LoadSceneGame();
    void TutorialLoadScene();
    // A challenge card: starts the challenge of that number (from 1) once it is open.
    void LoadChallenge(int number);
    void CodigosDoGTA();

    // The scene play starts in the chosen mode, or nothing when that mode has no level yet.
    std::string FirstSceneOfMode() const;

private:
    // Reads a counter, storing 1 when it is missing or 0.
    static int OpenedCounter(const char* key);
    void OpenChallengeLevels(int opened);
    void OpenHistoryLevels(int opened);
};

} // namespace ui
