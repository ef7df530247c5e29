#include "game/board/Settled.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/TurningCarrier.h"

namespace board {

namespace {

bool InATurn(const PlayerControl& player) {
    const eng::Transform* carrier = player.transform().parent();
    const TurningCarrier* cube = carrier ? carrier->gameObject().GetComponent<TurningCarrier>() : nullptr;
    return cube && cube->Turning();
}

} // namespace

bool Standing() {
    const PlayerControl* player = PlayerControl::instance.Get();
    if (!player) return true;
    const eng::Rigidbody* body = player->myRb.Get();
    const bool still = !body || glm::dot(body->velocity, body->velocity) < 1e-8f;
    return player->activeCollision && !player->inMove && !player->playerInAnim && still && !InATurn(*player);
}

bool Ended() {
    const GameManager* manager = GameManager::instance.Get();
    return (manager && manager->endGame) || eng::Engine::Get().scenes().loadPending();
}

bool Settled() { return Standing() || Ended(); }

} // namespace board
