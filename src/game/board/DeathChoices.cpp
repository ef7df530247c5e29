/*
 * Carries out the player's choice after a death: retry, skip or give up. Each choice passes
 * AcceptDeathChoice, which charges any price and sets a flag in the game manager, so only the
 * first accepted one loads a scene.
 */
#include "game/board/DeathChoices.h"

#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelParts.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/SceneFlow.h"
#include "game/data/Valores.h"
#include "game/ui/UIManager.h"

namespace board {

namespace {
constexpr float RetryDelay = 0.8f;
// The button sound's volume and pitch once a video has paid for the retry.
constexpr float PaidButtonVolume = 0.5f;
constexpr float PaidButtonPitch = 1;
} // namespace

// A refusal changes nothing, leaving other choices open. At a price of 10, a player with 5
// diamonds is refused and one with 12 keeps 2. A price of 0 needs no record.
bool DeathChoices::AcceptDeathChoice(int priceDimond) {
    if (manager.deathChoiceAccepted) return false;
    if (priceDimond > 0) {
        data::Valores* record = Record();
        if (!record || record->diamond < priceDimond) return false;
        record->diamond -= priceDimond;
    }
    manager.deathChoiceAccepted = true;
    return true;
}

bool DeathChoices::RetryToScene(int priceDimond, const std::string& scene) {
    if (!AcceptDeathChoice(priceDimond)) return false;
    if (manager.soLogoHaybolt) manager.soLogoHaybolt->UnlockNextLevel(manager.intSubFases);
    SceneFlow flow(manager);
    flow.LoadAfter(RetryDelay, scene);
    // Shown at once, covering the wait of RetryDelay before the scene loads.
    flow.ShowLoadingScreen();
    if (ui::UIManager* hud = Hud()) hud->SetActiveTime(false);
    return true;
}

void DeathChoices::RetryForDimonds() { RetryToScene(manager.valorReviveDimond, manager.actualScene); }

void DeathChoices::RetryFree() { RetryToScene(0, manager.actualScene); }

void DeathChoices::SkipForDimonds() { RetryToScene(manager.valorNextLevelDimond, manager.nextScene); }

// The countdown holds while the video plays; only a video watched to the end pays out.
void DeathChoices::RetryAfterVideo() {
    // Only looks at the flag. It is set when the reward is paid, so a video left early does not
    // use up the choice.
    if (manager.deathChoiceAccepted) return;
    if (ui::UIManager* hud = Hud()) hud->RewardedVideoStarted();
    // The callback builds a new DeathChoices from the manager it is given, so it does not depend
    // on this object still existing.
    manager.ShowReward([](GameManager& level) { DeathChoices(level).RewardAdRevive(); });
}

void DeathChoices::RewardAdRevive() {
    // Checked again because another choice may have been accepted meanwhile; then no sound plays
    // either.
    if (!RetryToScene(0, manager.actualScene)) return;
    audio::SoundManager* sound = audio::Sound();
    if (!sound) return;
    sound->ClockTime(false);
    sound->VolOtherAudioClipPressButton(PaidButtonVolume);
    sound->PitchOtherAudioClipPressButton(PaidButtonPitch);
    sound->PayRevive();
}

void DeathChoices::GiveUp(float timeLoad) {
    if (!AcceptDeathChoice(0)) return;
    SceneFlow flow(manager);
    flow.LoadAfter(timeLoad, manager.reloadFase);
    // The loading screen comes LoadingDelay before the load, so timeLoad should not be shorter
    // than that.
    flow.ShowLoadingScreenAfter(timeLoad - SceneFlow::LoadingDelay);
    if (ui::UIManager* hud = Hud()) hud->SetActiveTime(false);
}

void DeathChoices::ResetSkipOffer(bool active) {
    SOLogoHaybolt* progress = manager.soLogoHaybolt.get();
    if (!progress) return;
    // With lockedLevel at 2, only a call in sub-level 2 sets the offer; it then clears the lock.
    if (progress->lockedLevel == manager.intSubFases) {
        progress->boolNextLevel = active;
        progress->lockedLevel = 0;
    }
    // Runs last in sub-level 3, whether or not the lock matched.
    if (manager.intSubFases == 3) progress->ResetAllValors();
}

} // namespace board
