#pragma once
// Asks for the large native ad and an interstitial each time its object is shown.
#include "engine/core/Component.h"

namespace publisher {

class OnEnableAds : public eng::Component {
public:
    void OnEnable() override;
};

} // namespace publisher
