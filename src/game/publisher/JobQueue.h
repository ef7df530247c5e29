#pragma once
// Work handed to the main thread from any thread. Jobs run in the order they were added. A drain
// takes out, under the lock, the jobs queued before it began and runs them outside the lock: a
// thread adding work never waits for a running job, and a job may add another, which then waits
// for the next drain (so a job that keeps re-adding itself cannot hold up a frame).
#include <functional>
#include <mutex>
#include <vector>

namespace publisher {

class JobQueue {
public:
    using Job = std::function<void()>;

    void Add(Job job);
    void Drain();

private:
    std::mutex mutex;
    std::vector<Job> jobs;
    // The jobs of the drain under way; kept between drains with its room, so that a frame's drain
    // does not allocate.
    std::vector<Job> running;
};

} // namespace publisher
