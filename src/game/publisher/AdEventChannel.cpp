#include "game/publisher/AdEventChannel.h"

#include <algorithm>

namespace publisher {

AdEventChannel::Subscription AdEventChannel::Subscribe(AdEvent kind, Listener listener) {
    entries.push_back({nextId, kind, std::move(listener)});
    return nextId++;
}

void AdEventChannel::Unsubscribe(Subscription subscription) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == subscription; });
}

void AdEventChannel::Announce(AdEvent event) {
    std::vector<Subscription> due;
    for (const Entry& entry : entries)
        if (entry.kind == event) due.push_back(entry.id);
    for (Subscription id : due) {
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
        if (entry == entries.end()) continue;
        const Listener listener = entry->listener; // it may unsubscribe itself while it runs
        listener(event);
    }
}

} // namespace publisher
