#include "game/publisher/JobQueue.h"

namespace publisher {

void JobQueue::Add(Job job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
}

void JobQueue::Drain() {
    std::deque<Job> batch;
    {
        const std::lock_guard lock(mutex);
        batch.swap(jobs);
    }
    for (Job& job : batch) job();
}

} // namespace publisher
