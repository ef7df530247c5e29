#pragma once
// Work handed to the main thread from any thread. Jobs run in the order they were added. A drain
// takes out, under the lock, the jobs queued before it began and runs them outside the lock: a
// thread adding work never waits for a running job, and a job may add another, which then waits
// for the next drain (so a job that keeps re-adding itself cannot hold up a frame).
#include <deque>
#include <functional>
#include <mutex>

namespace publisher {

class JobQueue {
public:
    using Job = std::function<void()>;

    void Add(Job job);
    void Drain();

private:
    std::mutex mutex;
    std::deque<Job> jobs;
};

} // namespace publisher
