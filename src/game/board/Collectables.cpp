#include "game/board/Collectables.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace board {

MUD_COMPONENT(Collectables) {}

void Collectables::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag("Player")) gameObject().SetActive(false);
}

} // namespace board
