/*
 * Runs a timed spike trap that the player sets going by entering its trigger. While active, Cycle
 * advances stopWatch, plays the warning, out and back-in animations in turn, and then disarms the
 * trap until the next entry. Once the manager reports the level over, Update stops the cycle and
 * can have EndGame draw the spikes in early. Sounds and vibration are registered operations,
 * separate from the cycle.
 */
#include "game/mechanics/EspinhosPassagem.h"

#include "game/audio/Haptics.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/Tags.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace mechanics {

MUD_COMPONENT(EspinhosPassagem) {
    t.Field("botTrap", &EspinhosPassagem::botTrap)
        .Field("timeEspinho", &EspinhosPassagem::timeEspinho)
        .Field("timeReturn", &EspinhosPassagem::timeReturn)
        .Op("EndGame", &EspinhosPassagem::EndGame)
        .Op("SpikeUp", &EspinhosPassagem::SpikeUp)
        .Op("SpikeDown", &EspinhosPassagem::SpikeDown)
        .Op("VibrationPreSpyke", &EspinhosPassagem::VibrationPreSpyke);
}

namespace {
constexpr const char* Warning = "EspinhoPreSainda";
} // namespace

void EspinhosPassagem::Start() { myAnim = GetComponent<eng::Animator>(); }

void EspinhosPassagem::Update() {
    const board::GameManager* manager = board::GameManager::instance.Get();
    const bool levelOver = manager && manager->endGame;
    if (!levelOver) Cycle();
    // EndGame clears active, so this does not repeat on every frame after the level ends.
    if (levelOver && active && endEspinho) EndGame();
}

void EspinhosPassagem::Cycle() {
    if (!active) return;
    // Exactly zero marks a fresh cycle, which is why each ending sets stopWatch back to 0.
    if (stopWatch == 0) Play(Warning);
    stopWatch += eng::Time::deltaTime();
    // With timeEspinho 1 and timeReturn 3, the out state is requested each frame from 1 up to just
    // under 3, and the return comes on the first frame past 3. timeEspinho must be the smaller, or
    // this window is empty.
    if (stopWatch >= timeEspinho && stopWatch < timeReturn) Play(OutState());
    if (stopWatch > timeReturn) {
        stopWatch = 0;
        active = false;
        Play(BackInState());
    }
}

void EspinhosPassagem::OnTriggerEnter(eng::Collider& other) {
    // Entering again during a cycle does not restart it, since stopWatch is left alone.
    if (other.gameObject().CompareTag(board::Tag::Player)) active = true;
}

// The level ended with spikes out or coming: they go back in once. The cycle starts afresh, so
// that a trap set off again after a revive warns before its spikes come out.
void EspinhosPassagem::EndGame() {
    Play(BackInState());
    active = false;
    endEspinho = false;
    stopWatch = 0;
}

void EspinhosPassagem::SpikeUp() {
    if (audio::SoundManager* sound = audio::Sound()) sound->SpykeUp();
}

void EspinhosPassagem::SpikeDown() {
    if (audio::SoundManager* sound = audio::Sound()) sound->SpykeDown();
}

void EspinhosPassagem::VibrationPreSpyke() {
    const board::GameManager* manager = board::GameManager::instance.Get();
    audio::Haptics::Pulse(manager ? manager->valorVibration : 0);
}

void EspinhosPassagem::Play(const char* state) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(state);
}

const char* EspinhosPassagem::OutState() const { return botTrap ? "EspinhosSaindoBaixo" : "EspinhoSaindo"; }

const char* EspinhosPassagem::BackInState() const { return botTrap ? "EspinhoVoltandoBaixo" : "EspinhoVoltando"; }

} // namespace mechanics
