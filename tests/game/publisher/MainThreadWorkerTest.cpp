// The main thread's job queue: work from other threads, run on the main thread once per frame.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "game/publisher/JobQueue.h"
#include "game/publisher/MainThreadWorker.h"

namespace test {
namespace {

using publisher::JobQueue;
using publisher::MainThreadWorker;

// Threads add while the main thread drains: every job runs once, on the main thread, and each
// thread's jobs run in the order that thread added them.
TEST(JobQueueTest, JobsFromSeveralThreadsRunOnceEachInTheirOrderOnTheDrainingThread) {
    constexpr int Threads = 4;
    constexpr int JobsEach = 2000;
    JobQueue queue;
    const std::thread::id drainer = std::this_thread::get_id();
    std::vector<std::vector<int>> ran(Threads);
    bool ranElsewhere = false;
    std::atomic<int> finished = 0;
    std::vector<std::thread> adders;
    for (int t = 0; t < Threads; ++t)
        adders.emplace_back([&, t] {
            for (int n = 0; n < JobsEach; ++n)
                queue.Add([&, t, n] {
                    ranElsewhere = ranElsewhere || std::this_thread::get_id() != drainer;
                    ran[t].push_back(n);
                });
            ++finished;
        });
    while (finished < Threads) queue.Drain();
    for (std::thread& adder : adders) adder.join();
    queue.Drain();
    queue.Drain();

    EXPECT_FALSE(ranElsewhere);
    std::vector<int> inOrder(JobsEach);
    for (int n = 0; n < JobsEach; ++n) inOrder[n] = n;
    for (int t = 0; t < Threads; ++t) EXPECT_EQ(ran[t], inOrder) << "thread " << t;
}

TEST(MainThreadWorkerTest, QueuedJobsRunAtTheNextFrameAndAJobAddedByAJobAtTheOneAfter) {
    eng::Engine engine;
    auto& worker = engine.CreateObject("MainThreadWorker").AddComponent<MainThreadWorker>();
    ASSERT_EQ(MainThreadWorker::instance.Get(), &worker);
    std::vector<std::string> ran;
    std::thread([&] {
        worker.AddJob([&] {
            ran.push_back("first");
            worker.AddJob([&] { ran.push_back("added by first"); });
        });
        worker.AddJob([&] { ran.push_back("second"); });
    }).join();
    EXPECT_TRUE(ran.empty()) << "jobs run only when the frame drains them";

    engine.Frame(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    engine.Frame(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added by first"}));
    engine.Frame(0.02f);
    EXPECT_EQ(ran.size(), 3u) << "a job ran twice";
}

} // namespace
} // namespace test
