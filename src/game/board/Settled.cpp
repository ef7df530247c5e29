/*
 * Answers from the present state of the animal, its parent object, the level manager and the scene
 * loader, and stores nothing between calls. Settled accepts either answer, so a script's wait also
 * ends when the level finishes while the animal is still moving.
 */
#include "game/board/Settled.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/StickyCarrier.h"
#include "game/board/TurningCarrier.h"

namespace board {

namespace {

// A cube that is about to turn the animal, or a box taking it to its next stop, still moves it.
bool Carried(const PlayerControl& player) {
    // Only the direct parent is examined, so a carrier higher up the hierarchy does not count.
    const eng::Transform* carrier = player.transform().parent();
    if (!carrier) return false;
    const TurningCarrier* cube = carrier->gameObject().GetComponent<TurningCarrier>();
    const StickyCarrier* box = carrier->gameObject().GetComponent<StickyCarrier>();
    return (cube && cube->Turning()) || (box && box->Carrying());
}

} // namespace

bool Standing() {
    const PlayerControl* player = PlayerControl::instance.Get();
    if (!player) return true;
    const eng::Rigidbody* body = player->myRb.Get();
    // Comparing the squared speed saves a square root: 1e-8 stands for a speed of 0.0001. An
    // animal without a body counts as still.
    const bool still = !body || glm::dot(body->velocity, body->velocity) < 1e-8f;
    return player->activeCollision && !player->inMove && !player->playerInAnim && still && !Carried(*player);
}

bool Ended() {
    const GameManager* manager = GameManager::instance.Get();
    return (manager && manager->endGame) || eng::Engine::Get().scenes().loadPending();
}

bool Settled() { return Standing() || Ended(); }

} // namespace board
