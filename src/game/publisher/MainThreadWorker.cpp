/*
 * Passes added jobs to a shared queue and drains it in Update; a worker that wakes while no
 * instance is set becomes the instance.
 */
#include "game/publisher/MainThreadWorker.h"

#include "engine/core/TypeRegistry.h"

namespace publisher {

MUD_COMPONENT(MainThreadWorker) {}

void MainThreadWorker::Awake() {
    if (!instance) instance = this;
}

void MainThreadWorker::Update() { jobs->Drain(); }

void MainThreadWorker::AddJob(std::function<void()> newJob) { jobs->Add(std::move(newJob)); }

} // namespace publisher
