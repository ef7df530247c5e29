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
    // The listeners due are listed at the end of a list kept with its room; one that announces in
    // turn lists its own after them and takes them off again.
    const size_t first = due.size();
    for (const Entry& entry : entries)
        if (entry.kind == event) due.push_back(entry.id);
    const size_t end = due.size();
    for (size_t i = first; i < end; ++i) {
        const Subscription id = due[i];
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
        if (entry == entries.end()) continue;
        const Listener listener = entry->listener; // it may unsubscribe itself while it runs
        listener(event);
    }
    due.resize(first);
}

} // namespace publisher
