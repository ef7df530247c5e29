#include "game/publisher/RewardedVideoView.h"

#include <cmath>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/publisher/StandInKit.h"

namespace publisher {

MUD_COMPONENT(RewardedVideoView) {
    t.Field("txTimeLeft", &RewardedVideoView::txTimeLeft).Op("Close", &RewardedVideoView::Close);
}

void RewardedVideoView::Update() {
    const StandInKit& kit = StandInKit::Get();
    if (!kit.rewardedVideoPlaying()) {
        gameObject().SetActive(false);
        return;
    }
    // Rounding up makes 4.2 s read as 5, so 0 is not shown while time remains.
    if (eng::Text* text = txTimeLeft.Get())
        text->text = std::to_string(static_cast<int>(std::ceil(kit.rewardedVideoSecondsLeft())));
}

void RewardedVideoView::Close() {
    StandInKit::Get().CloseRewardedVideo();
    gameObject().SetActive(false);
}

} // namespace publisher
