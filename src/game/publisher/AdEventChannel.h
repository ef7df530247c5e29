#pragma once
// The kit's advertisement events. A kit without an ad network announces each ad it is asked for
// here instead of showing one; listeners subscribe to the kinds they care about.
#include <functional>
#include <vector>

namespace publisher {

enum class AdEvent { BannerShown, BannerHidden, InterstitialShown, VideoShown, BigNativeShown, HiddenVideoShown };

class AdEventChannel {
public:
    using Listener = std::function<void(AdEvent)>;
    using Subscription = int;

    Subscription Subscribe(AdEvent kind, Listener listener);
    void Unsubscribe(Subscription subscription);
    // Calls the listeners of the event's kind in the order they subscribed. A listener may subscribe
    // or unsubscribe meanwhile; one that has left before its turn is not called.
    void Announce(AdEvent event);

private:
    struct Entry {
        Subscription id;
        AdEvent kind;
        Listener listener;
    };
    std::vector<Entry> entries;
    std::vector<Subscription> due; // of the announcements under way
    Subscription nextId = 1;
};

} // namespace publisher
