// The first level played headless with the real content and game code: loading it (scene and
// board), the frames of a whole solution, and the heap allocations of the frames in mid-slide.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/io/DataDir.h"
#include "tools/sim/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FirstLevel = "FasesOficiais - 1A";
const eng::SwipeDirection Solution[] = {eng::SwipeDirection::Down, eng::SwipeDirection::Right,
                                        eng::SwipeDirection::Up, eng::SwipeDirection::Left};

fs::path Content() { return fs::path(MUD_SOURCE_DIR) / "content"; }

bool Sliding() {
    const board::PlayerControl* player = board::PlayerControl::instance.Get();
    return player && (player->blRight || player->blLeft || player->blUp || player->blDown);
}

bool Resting() {
    const board::PlayerControl* player = board::PlayerControl::instance.Get();
    const board::GameManager* manager = board::GameManager::instance.Get();
    return (manager && manager->endGame) || (player && player->activeCollision && !player->inMove);
}

// Plays the solution; counts the frames, and the allocations of the frames spent mid-slide (after
// a slide's first frame and before its stop).
struct Playthrough {
    long frames = 0;
    long slidingFrames = 0;
    uint64_t slidingAllocations = 0;
};

Playthrough Play(eng::HeadlessRunner& runner) {
    Playthrough p;
    auto frame = [&] {
        const bool midSlide = Sliding();
        const uint64_t before = eng::bench::Allocations();
        runner.RunFrame();
        ++p.frames;
        if (midSlide && Sliding()) {
            ++p.slidingFrames;
            p.slidingAllocations += eng::bench::Allocations() - before;
        }
    };
    for (int i = 0; i < 10; ++i) frame();
    for (eng::SwipeDirection swipe : Solution) {
        while (!Resting()) frame();
        runner.Swipe(swipe);
        while (runner.queuedFrames() > 0) frame();
        while (!Resting()) frame();
    }
    return p;
}

void BM_LoadFirstLevel(benchmark::State& state) {
    sim::ScratchDir data;
    eng::DataDir::SetOverride(data.path());
    eng::HeadlessRunner runner(Content());
    for (auto _ : state) {
        if (runner.LoadScene(FirstLevel)) state.SkipWithError("the first level does not load");
        runner.RunFrame(); // the start steps build the board
    }
    eng::DataDir::SetOverride(std::nullopt);
}
BENCHMARK(BM_LoadFirstLevel)->Unit(benchmark::kMillisecond);

void BM_PlayFirstLevelToTheWin(benchmark::State& state) {
    sim::ScratchDir data;
    eng::DataDir::SetOverride(data.path());
    eng::HeadlessRunner runner(Content());
    Playthrough last;
    for (auto _ : state) {
        state.PauseTiming();
        if (runner.LoadScene(FirstLevel)) state.SkipWithError("the first level does not load");
        state.ResumeTiming();
        last = Play(runner);
        if (!board::GameManager::instance->endGame) state.SkipWithError("the solution did not win");
    }
    state.counters["simulated_fps"] =
        benchmark::Counter(static_cast<double>(last.frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["allocs_per_sliding_frame"] =
        last.slidingFrames ? static_cast<double>(last.slidingAllocations) / static_cast<double>(last.slidingFrames) : 0;
    eng::DataDir::SetOverride(std::nullopt);
}
BENCHMARK(BM_PlayFirstLevelToTheWin)->Unit(benchmark::kMillisecond);

} // namespace
