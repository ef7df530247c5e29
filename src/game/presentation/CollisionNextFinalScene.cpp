/*
 * Asks the game manager for the finale on each trigger entry, whatever the collider; with no
 * manager, nothing happens.
 */
#include "game/presentation/CollisionNextFinalScene.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/GameManager.h"

namespace presentation {

MUD_COMPONENT(CollisionNextFinalScene) {}

void CollisionNextFinalScene::OnTriggerEnter(eng::Collider&) {
    if (board::GameManager* manager = board::GameManager::instance.Get()) manager->NextFinalScene();
}

} // namespace presentation
