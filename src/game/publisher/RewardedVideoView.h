#pragma once
// The placeholder of the stand-in kit's rewarded video: it counts down the seconds left, its close
// control ends the video early (no reward), and it goes away by itself when the video ends.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace publisher {

class RewardedVideoView : public eng::Component {
public:
    eng::Handle<eng::Text> txTimeLeft;

    void Update() override;
    void Close();
};

} // namespace publisher
