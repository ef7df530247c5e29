/*
 * Opens the menu's level buttons from two stored counters and starts scenes from them. Start reads
 * the counters, opens buttons and builds animSelectedFasesN, which DisabledButtonAnim needs for
 * its highlight. The lists are parallel: the same index in each belongs to the same level.
 * Changing a counter later affects only the store, and the buttons follow when Start next runs.
 * Numbers passed in by the scene count from 1, while the lists count from 0.
 */
#include "game/ui/LevelsManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace ui {

MUD_COMPONENT(LevelsManager) {
    t.Field("buttonsSelectedFasesN", &LevelsManager::buttonsSelectedFasesN)
        .Field("buttonsSelectedFasesCha", &LevelsManager::buttonsSelectedFasesCha)
        .Field("buttonsActiveAnim", &LevelsManager::buttonsActiveAnim)
        .Field("modifyImages", &LevelsManager::modifyImages)
        .Field("brocheGo", &LevelsManager::brocheGo)
        .Field("textSelected", &LevelsManager::textSelected)
        .Field("textSelectedDesafio", &LevelsManager::textSelectedDesafio)
        .Field("nextSprit", &LevelsManager::nextSprit)
        .Field("numberFasesHistory", &LevelsManager::numberFasesHistory)
        .Field("modeHistory", &LevelsManager::modeHistory)
        .Field("developerKeys", &LevelsManager::developerKeys)
        .Field("goNoChallenges", &LevelsManager::goNoChallenges)
        .Op("BoolModifyMode", &LevelsManager::BoolModifyMode)
        .Op("StringLoad", &LevelsManager::StringLoad)
        .Op("DisabledButtonAnim", &LevelsManager::DisabledButtonAnim)
        .Op("LoadSceneGame", &LevelsManager::LoadSceneGame)
        .Op("TutorialLoadScene", &LevelsManager::TutorialLoadScene)
        .Op("LoadChallenge", &LevelsManager::LoadChallenge);
}

namespace {

// The parallel lists may differ in length, so an index past the end gives null just like an empty
// handle, and callers need only one test.
template <class T>
T* At(const std::vector<eng::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetInteractable(eng::Selectable* control, bool interactable) {
    if (control) control->interactable = interactable;
}

void Show(eng::Component* part) {
    if (part) part->gameObject().SetActive(true);
}

void StoreCounter(const char* key, int value) {
    eng::Preferences& prefs = eng::Preferences::Stored();
    prefs.SetInt(key, value);
    (void)prefs.Save(); // a store that cannot be written says so in the log; the menu goes on
}

} // namespace

// A negative counter is not 0, so it is returned as it is and opens no button.
int LevelsManager::OpenedCounter(const char* key) {
    if (eng::Preferences::Stored().GetInt(key) == 0) StoreCounter(key, 1);
    return eng::Preferences::Stored().GetInt(key);
}

void LevelsManager::Start() {
    eng::Time::SetTargetFrameRate(60);
    OpenChallengeLevels(OpenedCounter(ChallengeCounter));
    OpenHistoryLevels(OpenedCounter(HistoryCounter));
    // The animators are taken from the buttons, not set by the scene. A button without one still
    // adds an empty entry, which keeps the indices of both lists equal.
    animSelectedFasesN.clear();
    for (const auto& button : buttonsSelectedFasesN)
        animSelectedFasesN.emplace_back(button ? button->gameObject().GetComponent<eng::Animator>() : nullptr);
    // Set both ways, so the notice is also hidden when there are challenge buttons.
    if (eng::GameObject* none = goNoChallenges.Get()) none->SetActive(buttonsSelectedFasesCha.empty());
}

// Counter c opens the first c challenges: buttons 0 .. c - 1.
void LevelsManager::OpenChallengeLevels(int opened) {
    // This loop only opens: buttons past the counter keep the state the scene gave them.
    for (size_t i = 0; static_cast<int>(i) < opened && i < buttonsSelectedFasesCha.size(); ++i) {
        SetInteractable(At(buttonsSelectedFasesCha, i), true);
        Show(At(textSelectedDesafio, i));
    }
}

// Counter h opens buttons 0 .. h - 2 and marks 0 .. h - 3 as passed.
void LevelsManager::OpenHistoryLevels(int opened) {
    // Counter 1 opens none, since 0 + 2 is above 1. Counter 4 opens buttons 0, 1 and 2.
    for (size_t i = 0; static_cast<int>(i) + 2 <= opened && i < buttonsSelectedFasesN.size(); ++i) {
        SetInteractable(At(buttonsSelectedFasesN, i), true);
        SetInteractable(At(buttonsActiveAnim, i), true);
        Show(At(textSelected, i));
        // The furthest open level is not passed yet. With counter 4, index 1 gives 4 and gets its
        // picture and badge, while index 2 gives 5 and is skipped.
        if (static_cast<int>(i) + 3 > opened) continue;
        if (eng::UiImage* picture = At(modifyImages, i)) picture->sprite = nextSprit;
        if (eng::GameObject* badge = At(brocheGo, i)) badge->SetActive(true);
    }
}

void LevelsManager::Update() { CodigosDoGTA(); }

// These keys change the stored history counter and nothing on screen. If both go down in the same
// frame, F4 is stored last and wins.
void LevelsManager::CodigosDoGTA() {
    if (!developerKeys) return;
    if (eng::Input::GetKeyDown(eng::Key::F1)) StoreCounter(HistoryCounter, 1);
    if (eng::Input::GetKeyDown(eng::Key::F4)) StoreCounter(HistoryCounter, 4);
}

void LevelsManager::BoolModifyMode(bool modifyModo) { modeHistory = modifyModo; }

void LevelsManager::StringLoad(const std::string& scene) { loadScene = scene; }

// Clears the earlier highlight first, then marks the chosen level, so the choice is not undone by
// the reset.
void LevelsManager::DisabledButtonAnim(int numberPlayAnim) {
    for (size_t i = 0; i + 1 < animSelectedFasesN.size(); ++i) {
        if (eng::Animator* animator = At(animSelectedFasesN, i)) animator->SetBool("Aparecendo", false);
        const eng::Button* button = At(buttonsSelectedFasesN, i);
        // Only an open level gets its second button back; a locked one stays as it is.
        if (button && button->interactable) SetInteractable(At(buttonsActiveAnim, i), true);
    }
    // Zero or a negative number only clears the highlight.
    if (numberPlayAnim < 1) return;
    // Number 3 is index 2. A number past the lists finds null in At and changes nothing more.
    const size_t chosen = static_cast<size_t>(numberPlayAnim - 1);
    SetInteractable(At(buttonsActiveAnim, chosen), false);
    if (eng::Animator* animator = At(animSelectedFasesN, chosen)) {
        animator->Play("ButtonUpFases");
        animator->SetBool("Aparecendo", true);
    }
}

// In history mode the result is never empty, as the first level is named without asking whether it
// exists. Only challenge mode can return an empty string.
std::string LevelsManager::FirstSceneOfMode() const {
    const eng::SceneManager& scenes = eng::Engine::Get().scenes();
    if (modeHistory) return scenes.Exists(IntroScene) ? IntroScene : FirstHistoryScene;
    const std::string first = std::string(ChallengeScenePrefix) + "1";
    return scenes.Exists(first) ? first : std::string();
}

void LevelsManager::LoadSceneGame() {
    // Play begins anew: both counters go back to 1, whichever mode is chosen, before the scene is
    // looked up.
    StoreCounter(HistoryCounter, 1);
    StoreCounter(ChallengeCounter, 1);
    const std::string scene = FirstSceneOfMode();
    if (scene.empty()) {
        if (eng::GameObject* none = goNoChallenges.Get()) none->SetActive(true);
        return;
    }
    eng::Engine::Get().scenes().LoadScene(scene);
}

void LevelsManager::TutorialLoadScene() {}

// A number without a card, a locked card or a missing scene is ignored silently. Card 1 is index 0
// and loads the prefix followed by "1".
void LevelsManager::LoadChallenge(int number) {
    const eng::Button* card = number >= 1 ? At(buttonsSelectedFasesCha, static_cast<size_t>(number - 1)) : nullptr;
    const std::string scene = ChallengeScenePrefix + std::to_string(number);
    if (!card || !card->interactable || !eng::Engine::Get().scenes().Exists(scene)) return;
    eng::Engine::Get().scenes().LoadScene(scene);
}

} // namespace ui
