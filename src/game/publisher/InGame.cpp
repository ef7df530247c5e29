/*
 * Requests the main banner through a static call, so it does not matter whether the scene's
 * wrapper object has woken.
 */
#include "game/publisher/InGame.h"

#include "engine/core/TypeRegistry.h"
#include "game/publisher/MineSDKManager.h"

namespace publisher {

MUD_COMPONENT(InGame) {}

void InGame::OnEnable() { MineSDKManager::ShowBanner(MineSDKManager::MainBanner); }

} // namespace publisher
