/*
 * Fires saws from a pool that Start builds once. Each copy gets its speed and axis when created
 * and then waits inactive. A true desabledFireRate means the cannon is armed: FixedUpdate clears
 * it and starts Fire, which releases one saw after a delay. No further cycle begins until
 * DesabledFireRate(true) is called.
 */
#include "game/hazards/CannonAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/hazards/Difficulty.h"
#include "game/hazards/SawProjectCannok.h"

namespace hazards {

MUD_COMPONENT(CannonAttack) {
    t.Enum<CannonAttack::Direction>({{"north", CannonAttack::Direction::north},
                                     {"south", CannonAttack::Direction::south},
                                     {"east", CannonAttack::Direction::east},
                                     {"weast", CannonAttack::Direction::weast}})
        .Field("direction", &CannonAttack::direction)
        .Field("fireRate", &CannonAttack::fireRate)
        .Field("sawObject", &CannonAttack::sawObject)
        .Field("numberSaw", &CannonAttack::numberSaw)
        .Field("speedBomb", &CannonAttack::speedBomb)
        .Field("hardSpeedBombMutiplie", &CannonAttack::hardSpeedBombMutiplie)
        .Field("posBegSaw", &CannonAttack::posBegSaw)
        .Field("desabledFireRate", &CannonAttack::desabledFireRate)
        .Op("DesabledFireRate", &CannonAttack::DesabledFireRate)
        .Op("CannonReflectSaw", &CannonAttack::CannonReflectSaw)
        .Op("ActiveAnim", &CannonAttack::ActiveAnim);
}

namespace {

constexpr const char* Shooting = "CanhaoAtirando";
constexpr const char* Receiving = "CanhaoRecebendo";
constexpr float ShootAgainAfterReceiving = 0.2f;

// How a saw leaves for each firing direction: along z or x, and the yaw that turns its visual.
struct Launch {
    int x, z;
    float yaw;
};

// A value outside the four directions gives nullopt, and CreateSaw then pools the saw without an
// axis or a yaw.
std::optional<Launch> LaunchOf(CannonAttack::Direction direction) {
    switch (direction) {
    case CannonAttack::Direction::north: return Launch{0, 1, -90};
    case CannonAttack::Direction::south: return Launch{0, -1, 90};
    case CannonAttack::Direction::east: return Launch{1, 0, 0};
    case CannonAttack::Direction::weast: return Launch{-1, 0, 180};
    }
    return std::nullopt;
}

} // namespace

void CannonAttack::Start() {
    myAnim = GetComponent<eng::Animator>();
    myBx = GetComponent<eng::BoxCollider>();
    // This must come before the pool is built, because CreateSaw copies speedBomb into each saw: 4
    // with a multiplier of 1.5 gives saws of speed 6.
    if (HardDifficulty()) speedBomb *= hardSpeedBombMutiplie;
    for (int i = 0; i < numberSaw; ++i) CreateSaw();
}

void CannonAttack::CreateSaw() {
    // Without a template or a muzzle point the pool stays empty.
    if (!sawObject || !posBegSaw) return;
    eng::GameObject& saw =
        eng::Engine::Get().Instantiate(sawObject, posBegSaw->transform().position(), eng::Quat{1, 0, 0, 0}, &transform());
    saw.SetActive(false);
    saw.transform().SetPosition(transform().position());
    SawProjectCannok* projectile = saw.GetComponent<SawProjectCannok>();
    if (projectile) projectile->speed = speedBomb;
    if (const std::optional<Launch> launch = LaunchOf(direction); launch && projectile) {
        // Only the non-zero axis is passed on: south sets z to -1 and leaves x alone.
        if (launch->z != 0) projectile->SetPosSaZ(launch->z);
        if (launch->x != 0) projectile->SetPosSawX(launch->x);
        // The yaw goes to the first child, while the saw's root keeps its own rotation.
        if (eng::Transform* look = saw.transform().GetChild(0)) look->SetLocalEulerAngles({0, launch->yaw, 0});
        projectile->CubeRotation(launch->yaw);
    }
    sawList.emplace_back(&saw);
}

void CannonAttack::FixedUpdate() {
    if (!desabledFireRate || board::GameManager::Frozen()) return;
    // Cleared before the coroutine starts; otherwise each physics step during the wait would begin
    // another cycle.
    desabledFireRate = false;
    StartCoroutine(Fire());
}

eng::Seq CannonAttack::Fire() {
    Play(Shooting);
    // fireRate is the delay from the start of the shooting animation to the saw's release.
    co_await eng::Wait(fireRate);
    if (audio::SoundManager* sound = audio::Sound()) sound->CannonFire();
    for (const eng::Handle<eng::GameObject>& handle : sawList) {
        eng::GameObject* saw = handle.Get();
        // The first inactive copy is taken. Destroyed copies are passed over, and if the rest are
        // all out the loop ends without a launch.
        if (!saw || saw->activeSelf()) continue;
        saw->SetActive(true);
        if (posBegSaw) saw->transform().SetPosition(posBegSaw->transform().position());
        break;
    }
}

void CannonAttack::CannonReflectSaw(float /*time*/) { ActiveAnim(ShootAgainAfterReceiving); }

void CannonAttack::ActiveAnim(float timeAnim) { StartCoroutine(ReceiveThenShoot(timeAnim)); }

// Animation only: no saw leaves and desabledFireRate is untouched.
eng::Seq CannonAttack::ReceiveThenShoot(float timeAnim) {
    Play(Receiving);
    co_await eng::Wait(timeAnim);
    Play(Shooting);
}

void CannonAttack::Play(const char* state) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(state);
}

} // namespace hazards
