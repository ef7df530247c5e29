/*
 * Makes both requests through static calls when the object is enabled, the large native ad before
 * the interstitial.
 */
#include "game/publisher/OnEnableAds.h"

#include "engine/core/TypeRegistry.h"
#include "game/publisher/MineSDKManager.h"

namespace publisher {

MUD_COMPONENT(OnEnableAds) {}

void OnEnableAds::OnEnable() {
    MineSDKManager::ShowBigNative();
    MineSDKManager::ShowInters();
}

} // namespace publisher
