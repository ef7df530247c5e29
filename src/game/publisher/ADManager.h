#pragma once
// Placeholder ad views, for a kit without an ad network: the kit announces each ad it is asked
// for, and the matching view is shown. Closing a view is up to the view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ResetOnCopy.h"
#include "game/publisher/AdEventChannel.h"

namespace publisher {

class ADManager : public eng::Component {
public:
    eng::Handle<eng::GameObject> banner;
    eng::Handle<eng::GameObject> inter;
    eng::Handle<eng::GameObject> video;
    eng::Handle<eng::GameObject> bigNative;

    void Start() override;
    void OnDestroy() override;

    void OnAdEvent(AdEvent event);

private:
    eng::ResetOnCopy<std::vector<AdEventChannel::Subscription>> subscriptions;
};

} // namespace publisher
