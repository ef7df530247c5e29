/*
 * Passes ad requests from interface controls to MineSDKManager and pays out the coins for a
 * watched video, the reward callback ending in AddActualCoins.
 */
#include "game/publisher/ShowAD.h"

#include "engine/core/TypeRegistry.h"
#include "game/data/JsonLoad.h"
#include "game/publisher/MineSDKManager.h"

namespace publisher {

MUD_COMPONENT(ShowAD) {
    t.Field("onCoinsAdded", &ShowAD::onCoinsAdded)
        .Op("ShowBanner", &ShowAD::ShowBanner)
        .Op("ShowInters", &ShowAD::ShowInters)
        .Op("ShowReward", &ShowAD::ShowReward)
        .Op("ShowHiddenVideo", &ShowAD::ShowHiddenVideo)
        .Op("AddActualCoins", &ShowAD::AddActualCoins);
}

void ShowAD::ShowBanner() { MineSDKManager::ShowBanner(MineSDKManager::MainBanner); }

void ShowAD::ShowInters() { MineSDKManager::ShowInters(); }

void ShowAD::ShowReward() {
    // The video may outlast this control; the handle then comes back null and no coins are added.
    // No missed callback is given, so a request without a reward ends silently here.
    MineSDKManager::ShowReward([self = eng::Handle<ShowAD>(this)] {
        if (ShowAD* control = self.Get()) control->AddActualCoins();
    });
}

void ShowAD::ShowHiddenVideo() { MineSDKManager::ShowHiddenVideo(); }

void ShowAD::AddActualCoins() {
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    if (!load) return;
    // The balance changes before the bindings run, so a display they refresh reads the new sum:
    // 200 coins become 1700.
    load->valores.actualCoins += RewardCoins;
    eng::InvokeAll(onCoinsAdded);
}

} // namespace publisher
