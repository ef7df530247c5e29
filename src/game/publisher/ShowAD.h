#pragma once
// Advertisement requests placed from interface controls, and the coin reward of a watched video.
#include "engine/core/Component.h"

namespace publisher {

class ShowAD : public eng::Component {
public:
    static constexpr int RewardCoins = 1500;

    void ShowBanner();
    void ShowInters();
    void ShowReward();
    void ShowHiddenVideo();
    void AddActualCoins();
};

} // namespace publisher
