#pragma once
// The main thread's job queue in the scene: work from other threads (the advertisement kit's
// answers, the HUD's advertisement popups) is added here and run once per frame, in order.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/publisher/JobQueue.h"

namespace publisher {

class MainThreadWorker : public eng::Component {
public:
    static inline eng::Handle<MainThreadWorker> instance;

    MainThreadWorker() = default;
    // A copy drains a queue of its own.
    MainThreadWorker(const MainThreadWorker& other) : Component(other) {}

    void Awake() override;
    void Update() override;

    void AddJob(std::function<void()> newJob);
    // For work that another thread adds later: the queue outlives this component, and what is added
    // to it once the component is gone is never run.
    std::shared_ptr<JobQueue> queue() const { return jobs; }

private:
    std::shared_ptr<JobQueue> jobs = std::make_shared<JobQueue>();
};

} // namespace publisher
