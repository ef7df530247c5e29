/*
 * Switches its own object off when a collider tagged as the player enters; other colliders are
 * ignored.
 */
#include "game/board/Collectables.h"

#include "game/board/Tags.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace board {

MUD_COMPONENT(Collectables) {}

void Collectables::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag(Tag::Player)) gameObject().SetActive(false);
}

} // namespace board
