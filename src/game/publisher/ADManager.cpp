/*
 * Turns the kit's ad announcements into visible placeholder views. Start subscribes one shared
 * listener to five event kinds and keeps the subscription ids. OnAdEvent switches the view that
 * belongs to the kind, and OnDestroy gives the ids back to the channel.
 */
#include "game/publisher/ADManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "game/publisher/PublisherKit.h"

namespace publisher {

MUD_COMPONENT(ADManager) {
    t.Field("banner", &ADManager::banner)
        .Field("inter", &ADManager::inter)
        .Field("video", &ADManager::video)
        .Field("bigNative", &ADManager::bigNative);
}

void ADManager::Start() {
    AdEventChannel& channel = PublisherKit::Get().adEvents();
    // The listener holds a handle, not a raw pointer, so a call that comes after this component
    // has gone does nothing.
    const auto listener = [self = eng::Handle<ADManager>(this)](AdEvent event) {
        if (ADManager* manager = self.Get()) manager->OnAdEvent(event);
    };
    for (AdEvent kind : {AdEvent::BannerShown, AdEvent::BannerHidden, AdEvent::InterstitialShown, AdEvent::VideoShown,
                         AdEvent::BigNativeShown})
        subscriptions.value.push_back(channel.Subscribe(kind, listener));
}

void ADManager::OnDestroy() {
    AdEventChannel& channel = PublisherKit::Get().adEvents();
    for (AdEventChannel::Subscription subscription : subscriptions.value) channel.Unsubscribe(subscription);
    subscriptions.value.clear();
}

void ADManager::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::BannerShown: eng::SetActive(banner, true); break;
    case AdEvent::BannerHidden: eng::SetActive(banner, false); break;
    case AdEvent::InterstitialShown: eng::SetActive(inter, true); break;
    case AdEvent::VideoShown: eng::SetActive(video, true); break;
    case AdEvent::BigNativeShown: eng::SetActive(bigNative, true); break;
    // No view belongs to the hidden video, so Start does not subscribe to this kind.
    case AdEvent::HiddenVideoShown: break;
    }
}

} // namespace publisher
