/*
 * Plays the flock's animation and sound once while the player stays in the trigger.
 * blCollisionPlayer is the latch: the stay handler clears it and the exit handler sets it again.
 */
#include "game/mechanics/BirdEvents.h"

#include "game/audio/SoundManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace mechanics {

MUD_COMPONENT(BirdEvents) { t.Field("myAnimator", &BirdEvents::myAnimator); }

void BirdEvents::OnTriggerStay(eng::Collider& other) {
    if (!blCollisionPlayer || !other.gameObject().CompareTag(board::Tag::Player)) return;
    const board::PlayerControl* animal = board::PlayerControl::instance.Get();
    // Tested on every stay call, since activeCollision can turn true after the player has entered;
    // until then the latch stays set.
    if (!animal || !animal->activeCollision) return;
    if (eng::Animator* anim = myAnimator.Get()) anim->Play("birdAtivado");
    if (audio::SoundManager* sound = audio::Sound()) sound->BirdUp();
    blCollisionPlayer = false;
}

void BirdEvents::OnTriggerExit(eng::Collider& other) {
    if (other.gameObject().CompareTag(board::Tag::Player)) blCollisionPlayer = true;
}

} // namespace mechanics
