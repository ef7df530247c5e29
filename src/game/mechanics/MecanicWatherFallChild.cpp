/*
 * Sets the parent waterfall's activeDeath while the player is in this trigger and clears it on
 * exit, which the waterfall reads when it judges an entry.
 */
#include "game/mechanics/MecanicWatherFallChild.h"

#include "game/board/Tags.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/mechanics/MecanicWatherFall.h"

namespace mechanics {

MUD_COMPONENT(MecanicWatherFallChild) {}

void MecanicWatherFallChild::Start() {
    // Without a parent or a waterfall on it the handle stays empty, and both callbacks then do
    // nothing.
    if (const eng::Transform* parent = transform().parent())
        myMecanics = parent->gameObject().GetComponent<MecanicWatherFall>();
}

void MecanicWatherFallChild::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(board::Tag::Player)) return;
    if (MecanicWatherFall* waterfall = myMecanics.Get()) waterfall->ActiveDeathBool(true);
}

void MecanicWatherFallChild::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag(board::Tag::Player)) return;
    if (MecanicWatherFall* waterfall = myMecanics.Get()) waterfall->ActiveDeathBool(false);
}

} // namespace mechanics
