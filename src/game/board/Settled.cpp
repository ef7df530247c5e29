#include "game/board/Settled.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"

namespace board {

bool Standing() {
    const PlayerControl* player = PlayerControl::instance.Get();
    if (!player) return true;
    const eng::Rigidbody* body = player->myRb.Get();
    const bool still = !body || glm::dot(body->velocity, body->velocity) < 1e-8f;
    return player->activeCollision && !player->inMove && !player->playerInAnim && still;
}

bool Ended() {
    const GameManager* manager = GameManager::instance.Get();
    return (manager && manager->endGame) || eng::Engine::Get().scenes().loadPending();
}

bool Settled() { return Standing() || Ended(); }

} // namespace board
