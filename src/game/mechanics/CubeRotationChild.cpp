/*
 * Switches the linked object off when the player enters the trigger; other visitors and an empty
 * link change nothing.
 */
#include "game/mechanics/CubeRotationChild.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/board/Tags.h"
#include "game/mechanics/CubeRotations.h"

namespace mechanics {

MUD_COMPONENT(CubeRotationChild) { t.Field("childs", &CubeRotationChild::childs); }

void CubeRotationChild::Start() {
    const eng::Transform* parent = transform().parent();
    // The cube is looked for two levels up; if either level is missing, the handle is not set.
    const eng::Transform* cube = parent ? parent->parent() : nullptr;
    if (cube) cubeRoationParent = cube->gameObject().GetComponent<CubeRotations>();
}

void CubeRotationChild::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(board::Tag::Player)) return;
    if (eng::GameObject* hidden = childs.Get()) hidden->SetActive(false);
}

} // namespace mechanics
