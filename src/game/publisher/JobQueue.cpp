/*
 * Keeps two job lists, so that the lock covers only adding and swapping.
 */
#include "game/publisher/JobQueue.h"

namespace publisher {

void JobQueue::Add(Job job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
}

void JobQueue::Drain() {
    {
        const std::lock_guard lock(mutex);
        // The last drain ended by clearing running, so the swap leaves jobs empty.
        running.swap(jobs);
    }
    for (Job& job : running) job();
    running.clear();
}

} // namespace publisher
