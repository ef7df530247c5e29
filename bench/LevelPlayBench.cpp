// Every shipped level of the catalogue played headless with the real content and game code:
// loading it (scene and board), and its golden replay to the win, with the heap allocations of
// every frame of play.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "ShippedLevels.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/io/DataDir.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameManager.h"
#include "game/board/Settled.h"
#include "tools/sim/ScratchDir.h"

namespace {

// Frames after the load before the first swipe: the squares switch on and the sensors report,
// as the simulator and the window's scripted runs let them.
constexpr int WarmUpFrames = 10;
// Frames of the win presentation played after the last swipe.
constexpr int WinFrames = 120;
constexpr int SettleLimit = 100000;

// Stands for the window's mixer: the headless output keeps a growing record of every sound for
// tests, which is the measurement's cost, not the game's.
class SilentOutput final : public eng::AudioOutput {
public:
    void Play(const eng::VoiceStart&) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    void SetPitch(int, float) override {}
    void SetLoop(int, bool) override {}
};

// One playthrough after the warm-up: the frames of play (from the first swipe to the frame that
// ends the level) and of the win presentation after it, each with its allocations. The end
// itself saves the game data and brings up the win screen, so it is counted with the win.
struct Playthrough {
    long frames = 0, winFrames = 0;
    uint64_t allocations = 0, winAllocations = 0;
    bool won = false;
};

// MUD_BENCH_TRACE_ALLOCATIONS=1 writes where each allocation of the frames of play comes from
// (and of the frame that ends the level, which the figures count with the win), from the second
// playthrough on: the figures are those of the last one, after the engine's lists have grown.
const bool TraceWanted = std::getenv("MUD_BENCH_TRACE_ALLOCATIONS") != nullptr;

Playthrough Play(eng::HeadlessRunner& runner, const std::vector<sim::Step>& solution, bool trace) {
    runner.RunFrames(WarmUpFrames);
    Playthrough p;
    auto frame = [&] {
        const uint64_t before = eng::bench::Allocations();
        eng::bench::TraceAllocations(trace && !board::Ended());
        runner.RunFrame();
        eng::bench::TraceAllocations(false);
        const uint64_t made = eng::bench::Allocations() - before;
        const bool ended = board::Ended();
        (ended ? p.winFrames : p.frames) += 1;
        (ended ? p.winAllocations : p.allocations) += made;
    };
    // As the simulator plays a replay: at least one frame, then until the animal rests, so that
    // the hazards' timing matches the replay's waits.
    auto settle = [&] {
        for (int i = 0; i < SettleLimit; ++i) {
            frame();
            if (board::Settled()) return;
        }
    };
    for (const sim::Step& step : solution) {
        if (step.kind == sim::Step::Kind::Wait) {
            for (int i = static_cast<int>(std::ceil(step.seconds / runner.frameTime() - 1e-6)); i > 0; --i) frame();
            continue;
        }
        if (step.kind == sim::Step::Kind::Tap) {
            eng::GameObject* control = eng::Engine::Get().Find(step.path);
            if (control) eng::UiSystem::Get().Tap(*control);
            frame();
            continue;
        }
        if (board::Ended()) break;
        settle();
        if (board::Ended()) break;
        runner.Swipe(*eng::SwipeOfLetter(step.swipe));
        while (runner.queuedFrames() > 0) frame();
        settle();
    }
    for (int i = 0; i < WinFrames; ++i) frame();
    const board::GameManager* manager = board::GameManager::instance.Get();
    p.won = manager && manager->endGame && !manager->dead;
    return p;
}

// Loading the level's scene, and the first frame, whose start steps build the board: a load after
// the first of the run (a restart, the next sub-level), which finds the shared assets (sounds,
// templates, records) made.
void LoadLevel(benchmark::State& state, const bench::ShippedLevel& level) {
    sim::ScratchDir data;
    eng::DataDir::SetOverride(data.path());
    {
        eng::HeadlessRunner runner(bench::ContentDir());
        if (const auto error = runner.LoadScene(level.scene)) state.SkipWithError(error->c_str());
        for (auto _ : state) {
            if (const auto error = runner.LoadScene(level.scene)) {
                state.SkipWithError(error->c_str());
                break;
            }
            runner.RunFrame();
        }
    }
    eng::DataDir::SetOverride(std::nullopt);
}

// Frames fall on physics steps in a pattern that repeats every few frames; a replay plays as it
// was recorded, in a fresh run, only if it starts at the same point of the pattern.
void AlignToFirstRun(eng::HeadlessRunner& runner) {
    constexpr uint64_t Pattern = 6; // frames of 1/60 s per whole number of 0.02 s steps
    while (eng::Time::frameCount() % Pattern != 0) runner.RunFrame();
}

void PlayLevel(benchmark::State& state, const bench::ShippedLevel& level) {
    sim::ScratchDir data;
    eng::DataDir::SetOverride(data.path());
    Playthrough last;
    int played = 0;
    {
        eng::HeadlessRunner runner(bench::ContentDir());
        runner.engine().System<eng::AudioSystem>().SetOutput(std::make_unique<SilentOutput>());
        // A load the level asks for (the next sub-level, a restart) waits, as in the simulator.
        runner.engine().scenes().HoldLoads(true);
        for (auto _ : state) {
            state.PauseTiming();
            AlignToFirstRun(runner);
            const auto error = runner.LoadScene(level.scene);
            state.ResumeTiming();
            if (error) {
                state.SkipWithError(error->c_str());
                break;
            }
            last = Play(runner, level.solution, TraceWanted && played++ > 0);
            if (!last.won) {
                state.SkipWithError("the golden replay did not win");
                break;
            }
        }
    }
    eng::DataDir::SetOverride(std::nullopt);
    const auto frames = static_cast<double>(last.frames);
    state.counters["simulated_fps"] = benchmark::Counter(
        (frames + static_cast<double>(last.winFrames)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["frames"] = frames;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(last.allocations) / frames : 0;
    state.counters["win_frames"] = static_cast<double>(last.winFrames);
    state.counters["win_allocs"] = static_cast<double>(last.winAllocations);
}

const bool registered = [] {
    for (const bench::ShippedLevel& level : bench::ShippedLevels()) {
        benchmark::RegisterBenchmark(("LoadLevel/" + level.name).c_str(), LoadLevel, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PlayLevel/" + level.name).c_str(), PlayLevel, level)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
