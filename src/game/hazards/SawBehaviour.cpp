/*
 * Moves the saw in a straight line toward nextPosition and, once there, asks the handler on its
 * parent for another point. The handler answers by calling SetNextPos, so control passes back and
 * forth between the two. Nothing moves while the saw is inactive or the game is frozen.
 */
#include "game/hazards/SawBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/GameManager.h"
#include "game/hazards/Difficulty.h"
#include "game/hazards/SawHandler.h"

namespace hazards {

MUD_COMPONENT(SawBehaviour) {
    t.Field("active", &SawBehaviour::active)
        .Field("speed", &SawBehaviour::speed)
        .Field("hardSpeedMutiplie", &SawBehaviour::hardSpeedMutiplie)
        .Op("SetActive", &SawBehaviour::SetActive);
}

namespace {
constexpr const char* ActiveFlag = "active";
constexpr float SpeedScale = 1.5f;
constexpr float Arrived = 1e-10f; // squared distance
} // namespace

void SawBehaviour::Start() {
    if (eng::Transform* parent = transform().parent()) myHandler = parent->gameObject().GetComponent<SawHandler>();
    myAnimator = GetComponent<eng::Animator>();
    if (eng::Animator* anim = myAnimator.Get()) anim->SetBool(ActiveFlag, true);
    if (HardDifficulty()) speed *= hardSpeedMutiplie;
}

void SawBehaviour::Update() {
    if (!active || board::GameManager::Frozen()) return;
    const eng::Vec3 here = transform().position();
    const eng::Vec3 toGo = nextPosition - here;
    // Landing on a point and asking for the next one happen in separate frames.
    if (glm::dot(toGo, toGo) < Arrived) {
        if (SawHandler* handler = myHandler.Get()) handler->ChangeNextPosition();
        return;
    }
    const float reach = speed * SpeedScale * eng::Time::deltaTime();
    const float distance = glm::length(toGo);
    // Landing exactly on a point within reach prevents overshoot: at speed 2 and a 0.02 second
    // frame the reach is 0.06, so a point 0.05 away is taken whole.
    transform().SetPosition(distance <= reach ? nextPosition : here + toGo * (reach / distance));
}

void SawBehaviour::SetActive(bool value) {
    if (value == active) return;
    active = value;
    if (eng::Animator* anim = myAnimator.Get()) anim->SetBool(ActiveFlag, value);
}

} // namespace hazards
