/*
 * Passes the player's touch on one side of a gate to the BlockCount on its parent, with the flag
 * that picks the animation. Whether the gate breaks is decided there.
 */
#include "game/mechanics/BlockCountChild.h"

#include "game/board/Tags.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/mechanics/BlockCount.h"

namespace mechanics {

MUD_COMPONENT(BlockCountChild) { t.Field("blockA", &BlockCountChild::blockA); }

namespace {
// The side whose trigger is so named breaks with the other animation.
constexpr const char* SideB = "Portão B";
} // namespace

void BlockCountChild::Start() {
    // The name can only raise the flag; a true value set in the scene stays true under another
    // name.
    if (gameObject().name() == SideB) blockA = true;
    if (const eng::Transform* parent = transform().parent())
        myParentBlock = parent->gameObject().GetComponent<BlockCount>();
}

void BlockCountChild::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(board::Tag::Player)) return;
    if (BlockCount* gate = myParentBlock.Get()) gate->CollisionBlock(blockA);
}

} // namespace mechanics
