/*
 * Counts down the player's time to choose after a death and keeps the ticking clock sound in step
 * with it. SetCountdownRunning starts it, StepCountdown takes time off, and CheckCountdownExpiry
 * acts once when nothing is left. Those two are separate calls, so the caller must make both as
 * the frames pass.
 */
#include "game/ui/DeathCountdown.h"

#include <optional>

#include "game/audio/SoundManager.h"
#include "game/ui/HudFormat.h"
#include "game/ui/ShownLevel.h"

namespace ui {

using audio::Sound;

void DeathCountdown::SetCountdownLength(float seconds) {
    // The first value is used up as time passes; the second stays whole so that RefillCountdown
    // can restore it.
    afterDeathChooseTime = seconds;
    fixedAfterDeathChooseTime = seconds;
}

bool DeathCountdown::StepCountdown(float deltaTime, const ShownLevel* level, bool held) {
    if (!level || !level->LevelEnded() || !desabledTime || !activeRessurectionClockTime) return false;
    if (held || IsAds) return false;
    afterDeathChooseTime -= deltaTime;
    if (audio::SoundManager* sound = Sound()) sound->ClockTime(true);
    return true;
}

// Only a countdown the death panel started runs out: a level whose countdown is set to 0 must not
// leave itself the moment it opens.
void DeathCountdown::CheckCountdownExpiry(ShownLevel* level) {
    if (countdownExpired || !activeRessurectionClockTime || IsAds || afterDeathChooseTime > 0) return;
    // Set before the level is told to leave, so later frames do not ask for the load again.
    // Clearing desabledTime also makes StepCountdown refuse further time.
    countdownExpired = true;
    desabledTime = false;
    if (level) level->AfterDeathSelectX(ExpiryLoadDelay);
    if (audio::SoundManager* sound = Sound()) sound->ClockTime(false);
}

// Restores the time and allows another expiry, but does not start the countdown.
void DeathCountdown::RefillCountdown() {
    afterDeathChooseTime = fixedAfterDeathChooseTime;
    countdownExpired = false;
}

void DeathCountdown::SetCountdownRunning(bool value) {
    activeRessurectionClockTime = value;
    if (audio::SoundManager* sound = Sound()) {
        sound->SetClockTimeActive(value);
        sound->ClockTime(value);
    }
}

void DeathCountdown::PitchClock() const {
    const std::optional<float> pitch = HudFormat::ClockPitch(afterDeathChooseTime);
    audio::SoundManager* sound = Sound();
    // When ClockPitch gives no value for the time left, the clock keeps its present pitch.
    if (pitch && sound) sound->PitchClockTime(*pitch);
}

std::string DeathCountdown::CountdownText() const { return HudFormat::Countdown(afterDeathChooseTime); }

} // namespace ui
