/*
 * Shuttles a bale between two end objects and kills a player that enters the water outside the
 * bale's zone. Start finds the ends, the bale and the player, and Update moves the bale along x.
 * The trigger callback only notes an entry; FixedUpdate then judges it against activeDeath, which
 * the bale's zone sets through ActiveDeathBool. A death sets deathPlayer, which turns Update from
 * Travel to Retreat.
 */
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
    t.Field("speed", &MecanicWatherFall::speed)
        .Field("posA", &MecanicWatherFall::posA)
        .Field("posB", &MecanicWatherFall::posB)
        .Op("ActiveDeathBool", &MecanicWatherFall::ActiveDeathBool);
}

namespace {
struct WaterfallChild {
    static constexpr int EndA = 1;
    static constexpr int EndB = 2;
    static constexpr int Bale = 3;
};
} // namespace

namespace {
eng::GameObject* ChildOf(const eng::Transform& parent, int index) {
    const eng::Transform* child = parent.GetChild(index);
    return child ? &child->gameObject() : nullptr;
}
} // namespace

void MecanicWatherFall::Start() {
    if (!posA) posA = ChildOf(transform(), WaterfallChild::EndA);
    if (!posB) posB = ChildOf(transform(), WaterfallChild::EndB);
    hayPos = ChildOf(transform(), WaterfallChild::Bale);
    if (eng::GameObject* animal = eng::Find(board::ObjectName::Player))
        myPlayer = animal->GetComponent<board::PlayerControl>();
    if (!posA || !hayPos) return;
    const eng::Vec3 bale = hayPos->transform().position();
    hayPos->transform().SetPosition({EndX(posA), bale.y, bale.z});
}

float MecanicWatherFall::BaleX() const { return hayPos->transform().position().x; }

float MecanicWatherFall::EndX(const eng::Handle<eng::GameObject>& end) const { return end->transform().position().x; }

void MecanicWatherFall::Update() {
    if (!posA || !posB || !hayPos) return;
    if (deathPlayer)
        Retreat();
    else
        Travel();
}

void MecanicWatherFall::Travel() {
    const float x = BaleX();
    // Exact comparison works because MoveBaleTowards puts the bale on the end's own x once a step
    // covers the gap. Between the ends neither test holds and the two flags keep the heading.
    if (x == EndX(posA)) {
        blPosA = true;
        blPosB = false;
    }
    if (x == EndX(posB)) {
        blPosA = false;
        blPosB = true;
    } else if (blPosA && !blPosB) {
        MoveBaleTowards(EndX(posB));
    }
    if (blPosB && !blPosA) MoveBaleTowards(EndX(posA));
}

void MecanicWatherFall::Retreat() {
    const float x = BaleX();
    // The distances are signed, so end A is expected at the smaller x. With ends at 0 and 6, a
    // bale at 2 compares 2 with 4 and goes to A; at 3 the tie goes to B.
    const float fromA = x - EndX(posA);
    const float toB = EndX(posB) - x;
    MoveBaleTowards(fromA < toB ? EndX(posA) : EndX(posB));
}

void MecanicWatherFall::MoveBaleTowards(float x) {
    eng::Transform& baleAt = hayPos->transform();
    const eng::Vec3 bale = baleAt.position();
    const float step = speed * eng::Time::deltaTime();
    const float gap = x - bale.x;
    // With a step of 1, a gap of -0.4 lands on the target and a gap of -3 moves the bale by -1.
    const float moved = std::abs(gap) <= step ? x : bale.x + std::copysign(step, gap);
    baleAt.SetPosition({moved, bale.y, bale.z});
}

void MecanicWatherFall::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag(board::Tag::Player)) enteredWater = true;
}

// Runs before the next physics step, after all the messages of the step the animal entered in.
void MecanicWatherFall::FixedUpdate() {
    if (!enteredWater) return;
    enteredWater = false;
    // Despite its name, activeDeath being true spares the animal. The entry is already used up
    // here, so leaving the bale's zone later does not kill without a new entry.
    if (activeDeath) return;
    if (board::PlayerControl* animal = myPlayer.Get()) animal->DeathPlayer(0);
    deathPlayer = true;
}

} // namespace mechanics
