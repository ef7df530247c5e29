#include "game/mechanics/TriggerPlayer.h"

#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/mechanics/Portal.h"

namespace mechanics {

MUD_COMPONENT(TriggerPlayer) { t.Field("childNumber", &TriggerPlayer::childNumber); }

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
    if (board::PlayerControl* animal = player.Get()) animal->TriggerChild(childNumber, false);
}

void TriggerPlayer::OnTriggerExit(eng::Collider&) {
    if (board::PlayerControl* animal = player.Get()) animal->TriggerChild(childNumber, true);
}

} // namespace mechanics
