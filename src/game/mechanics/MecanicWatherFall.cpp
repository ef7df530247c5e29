#include "game/mechanics/MecanicWatherFall.h"

#include <cmath>

#include "game/board/ObjectNames.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace mechanics {

MUD_COMPONENT(MecanicWatherFall) {
    t.Field("speed", &MecanicWatherFall::speed).Op("ActiveDeathBool", &MecanicWatherFall::ActiveDeathBool);
}

namespace {
struct WaterfallChild {
    static constexpr int EndA = 1;
    static constexpr int EndB = 2;
    static constexpr int Bale = 3;
};
} // namespace

void MecanicWatherFall::Start() {
    posA = transform().GetChild(WaterfallChild::EndA);
    posB = transform().GetChild(WaterfallChild::EndB);
    hayPos = transform().GetChild(WaterfallChild::Bale);
    if (eng::GameObject* animal = eng::Find(board::ObjectName::Player))
        myPlayer = animal->GetComponent<board::PlayerControl>();
    if (!posA || !hayPos) return;
    const eng::Vec3 bale = hayPos->position();
    hayPos->SetPosition({posA->position().x, bale.y, bale.z});
}

void MecanicWatherFall::Update() {
    if (!posA || !posB || !hayPos) return;
    if (deathPlayer)
        Retreat();
    else
        Travel();
}

void MecanicWatherFall::Travel() {
    const float x = hayPos->position().x;
    if (x == posA->position().x) {
        blPosA = true;
        blPosB = false;
    }
    if (x == posB->position().x) {
        blPosA = false;
        blPosB = true;
    } else if (blPosA && !blPosB) {
        MoveBaleTowards(posB->position().x);
    }
    if (blPosB && !blPosA) MoveBaleTowards(posA->position().x);
}

void MecanicWatherFall::Retreat() {
    const float x = hayPos->position().x;
    const float fromA = x - posA->position().x;
    const float toB = posB->position().x - x;
    MoveBaleTowards(fromA < toB ? posA->position().x : posB->position().x);
}

void MecanicWatherFall::MoveBaleTowards(float x) {
    const eng::Vec3 bale = hayPos->position();
    const float step = speed * eng::Time::deltaTime();
    const float gap = x - bale.x;
    const float moved = std::abs(gap) <= step ? x : bale.x + std::copysign(step, gap);
    hayPos->SetPosition({moved, bale.y, bale.z});
}

void MecanicWatherFall::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag(board::Tag::Player)) enteredWater = true;
}

// Runs before the next physics step, after all the messages of the step the animal entered in.
void MecanicWatherFall::FixedUpdate() {
    if (!enteredWater) return;
    enteredWater = false;
    if (activeDeath) return;
    if (board::PlayerControl* animal = myPlayer.Get()) animal->DeathPlayer(0);
    deathPlayer = true;
}

} // namespace mechanics
