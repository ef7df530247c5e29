/*
 * Plays the swallowing state and, 0.35 seconds later, the sending-back state, in a coroutine
 * started by the saw that hit it or through the registered operation.
 */
#include "game/hazards/RelectCannon.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

namespace hazards {

MUD_COMPONENT(RelectCannon) { t.Op("ActiveColisionMetod", &RelectCannon::ActiveColisionMetod); }

namespace {
constexpr float SendBackAfter = 0.35f;
} // namespace

void RelectCannon::Start() {
    myBx = GetComponent<eng::BoxCollider>();
    myAnim = GetComponent<eng::Animator>();
}

eng::Seq RelectCannon::ActiveColision(float time) {
    Play("ReciveSaw");
    co_await eng::Wait(SendBackAfter);
    Play("ReceptorDevolvendo");
    // This wait counts from the second state: a time of 0.5 makes the coroutine last 0.85 seconds.
    co_await eng::Wait(time);
}

void RelectCannon::Play(const char* state) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(state);
}

} // namespace hazards
