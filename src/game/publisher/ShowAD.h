#pragma once
// Advertisement requests placed from interface controls, and the coin reward of a watched video.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Binding.h"

namespace publisher {

class ShowAD : public eng::Component {
public:
    static constexpr int RewardCoins = 1500;

    // Run once a reward's coins are in the record: the scene points them at whatever shows the
    // balance (the level manager's coin displays in a level).
    std::vector<eng::Binding> onCoinsAdded;

    void ShowBanner();
    void ShowInters();
    void ShowReward();
    void ShowHiddenVideo();
    void AddActualCoins();
};

} // namespace publisher
