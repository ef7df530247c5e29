#include "game/mechanics/TriggerPlayer.h"

#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/mechanics/Portal.h"

namespace mechanics {

MUD_COMPONENT(TriggerPlayer) {
    t.Field("childNumber", &TriggerPlayer::childNumber).Prepared(&TriggerPlayer::MakeWallRoom);
}

// A side of a cell-sized animal meets a few wall blocks at most; room for them is made as the scene
// loads, so the first wall met in play allocates nothing.
void TriggerPlayer::MakeWallRoom() { walls.reserve(WallRoom); }

void TriggerPlayer::Start() {
    const eng::Transform* parent = transform().parent();
    const eng::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) player = grandparent->gameObject().GetComponent<board::PlayerControl>();
}

void TriggerPlayer::OnTriggerEnter(eng::Collider& other) { ReportIfWall(other); }

void TriggerPlayer::OnTriggerStay(eng::Collider& other) { ReportIfWall(other); }

// A wall that is part of a portal does not block a swipe: the portal takes the animal in.
void TriggerPlayer::ReportIfWall(eng::Collider& other) {
    eng::GameObject& object = other.gameObject();
    if (!object.CompareTag(board::Tag::Wall) || object.GetComponent<Portal>()) return;
    if (std::find(walls.begin(), walls.end(), &other) == walls.end()) walls.emplace_back(&other);
    if (board::PlayerControl* animal = player.Get()) animal->TriggerChild(childNumber, false);
}

void TriggerPlayer::OnTriggerExit(eng::Collider& other) {
    std::erase(walls, &other);
    if (StillTouchingWall()) return;
    if (board::PlayerControl* animal = player.Get()) animal->TriggerChild(childNumber, true);
}

// Contacts can end without an exit (a wall switched off or destroyed, the animal taken up by a
// carrier), so a wall counts only while it is on and its box still meets the sensor's.
bool TriggerPlayer::StillTouchingWall() {
    const eng::Collider* own = GetComponent<eng::Collider>();
    std::erase_if(walls, [own](const eng::Handle<eng::Collider>& wall) {
        if (!own || !wall || !wall->isActiveAndEnabled()) return true;
        const eng::Vec3 depth = own->bounds().Overlap(wall->bounds());
        return depth.x <= 0 || depth.y <= 0 || depth.z <= 0;
    });
    return !walls.empty();
}

} // namespace mechanics
