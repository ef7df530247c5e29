#include "ProgramFigures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "LargeBoardContent.h"
#include "ProgramRun.h"
#include "ShippedLevels.h"
#include "tools/sim/ScratchDir.h"

namespace bench {

namespace {

constexpr double SimulatorMemoryLimit = 30;  // MB
constexpr double WindowMemoryLimit = 150;    // MB
constexpr double LevelDrawLimit = 8;         // ms, average
constexpr int LargeBoard = 64;
constexpr double LargeDrawLimit = 12;        // ms, average
constexpr double LargeDrawLimit99 = 16;      // ms, 99th percentile
constexpr double StartUpLimit = 500;         // ms
constexpr const char* WindowSize = "1280x720";

// The number after the given words in a program's output.
std::optional<double> NumberAfter(const std::string& output, const char* words) {
    const size_t at = output.find(words);
    if (at == std::string::npos) return std::nullopt;
    double value = 0;
    if (std::sscanf(output.c_str() + at + std::strlen(words), "%lf", &value) != 1) return std::nullopt;
    return value;
}

void AddSimulatorMemory(BenchTable& table) {
    const std::string program = (ProgramDir() / "mudslide-sim").string();
    for (const ShippedLevel& level : ShippedLevels()) {
        const std::string figure = "peak memory, simulator on " + level.name;
        const std::string target = "< " + Fixed(SimulatorMemoryLimit, 0) + " MB";
        const auto run = RunProgram({program, "--content", ContentDir().string(), "--scene", level.scene,
                                     "--swipes", level.script});
        if (!run || run->status != 0 || run->output.find("\"won\":true") == std::string::npos) {
            table.Missing(figure, target, "the golden replay did not win in mudslide-sim");
            continue;
        }
        table.Add(figure, Fixed(run->peakMegabytes, 1) + " MB", target, run->peakMegabytes < SimulatorMemoryLimit);
    }
}

// The figures the game prints with --stats after playing the level's golden replay.
struct WindowRun {
    double average = 0, percentile99 = 0, peakMegabytes = 0, startUp = 0;
};

struct WindowRequest {
    std::filesystem::path content;
    std::string scene;  // none: the one the game starts with
    std::string swipes;
    int frames = 0;     // after the swipes; none: the game's own number for --stats
};

// The game under Xvfb, with the driver's compiled shaders kept in the given folder: what a run
// finds there depends on the runs before it in this table, not on what this machine ran before.
std::optional<WindowRun> PlayInWindow(const WindowRequest& request, const std::filesystem::path& shaderCache,
                                      std::string& why) {
    sim::ScratchDir data;
    std::vector<std::string> command{"env", "MESA_SHADER_CACHE_DIR=" + shaderCache.string(), "xvfb-run", "-a", "-s",
                                     "-screen 0 1280x720x24", (ProgramDir() / "mudslide").string(), "--content",
                                     request.content.string(), "--data-dir", data.path().string(), "--stats",
                                     "--size", WindowSize};
    if (!request.scene.empty()) command.insert(command.end(), {"--scene", request.scene});
    if (!request.swipes.empty()) command.insert(command.end(), {"--swipes", request.swipes});
    if (request.frames > 0) command.insert(command.end(), {"--frames", std::to_string(request.frames)});
    const auto run = RunProgram(command);
    if (!run || run->status != 0) {
        why = "the game did not run under xvfb-run";
        return std::nullopt;
    }
    const auto average = NumberAfter(run->output, "frame time (simulation + drawing): average");
    const auto percentile = NumberAfter(run->output, "ms, 99th percentile");
    const auto memory = NumberAfter(run->output, "peak resident memory");
    const auto startUp = NumberAfter(run->output, "first frame drawn");
    if (!average || !percentile || !memory || !startUp) {
        why = "the game's --stats figures were not all there";
        return std::nullopt;
    }
    return WindowRun{*average, *percentile, *memory, *startUp};
}

std::string Described(const WindowRun& run) {
    return Fixed(run.average, 2) + " ms avg, " + Fixed(run.percentile99, 2) + " ms p99 (" +
           Fixed(1000.0 / run.average, 0) + " fps)";
}

const ShippedLevel& Largest() {
    const std::vector<ShippedLevel>& levels = ShippedLevels();
    return *std::max_element(levels.begin(), levels.end(),
                             [](const ShippedLevel& a, const ShippedLevel& b) { return a.cells < b.cells; });
}

void AddLargeBoard(BenchTable& table, const std::filesystem::path& shaderCache, double& peak) {
    const std::string figure = "drawing a " + std::to_string(LargeBoard) + " x " + std::to_string(LargeBoard) +
                               " board at " + WindowSize + ", frame time";
    const std::string target = "< " + Fixed(LargeDrawLimit, 0) + " ms average, < " + Fixed(LargeDrawLimit99, 0) + " ms p99";
    std::string why;
    const std::optional<LargeBoardContent> content = LargeBoardContent::Make(LargeBoard, why);
    const std::optional<WindowRun> run =
        content ? PlayInWindow({content->dir(), LargeBoardContent::Scene, LargeBoardContent::Swipes}, shaderCache, why)
                : std::nullopt;
    if (!run) {
        table.Missing(figure, target, why);
        return;
    }
    table.Add(figure, Described(*run), target, run->average < LargeDrawLimit && run->percentile99 < LargeDrawLimit99);
    peak = std::max(peak, run->peakMegabytes);
}

std::string StartUpTarget() { return "< " + Fixed(StartUpLimit, 0) + " ms"; }

// The game launched as a player launches it, to the first drawn frame of its first scene: first
// with the shader cache empty, as on the first launch after installing, when the driver compiles
// every shader the picture needs; then again, as every later launch finds the cache.
void AddStartUp(BenchTable& table, const std::filesystem::path& shaderCache) {
    for (const char* launch : {"first launch, shader cache empty", "later launch"}) {
        const std::string figure = std::string("start-up to the first drawn frame of the first scene, ") + launch;
        std::string why;
        const std::optional<WindowRun> run = PlayInWindow({ContentDir(), "", "", 1}, shaderCache, why);
        if (!run) {
            table.Missing(figure, StartUpTarget(), why);
            continue;
        }
        table.Add(figure, Fixed(run->startUp, 0) + " ms", StartUpTarget(), run->startUp < StartUpLimit);
    }
}

void AddWindowFigures(BenchTable& table) {
    const std::string drawTarget = "< " + Fixed(LevelDrawLimit, 0) + " ms average";
    const std::string memoryTarget = "< " + Fixed(WindowMemoryLimit, 0) + " MB";
    if (!OnPath("xvfb-run")) {
        table.Missing("drawing, every shipped level", drawTarget, "xvfb-run is not installed here");
        return;
    }
    const sim::ScratchDir shaderCache;
    AddStartUp(table, shaderCache.path());
    double peak = 0, slowestStart = 0;
    for (const ShippedLevel& level : ShippedLevels()) {
        const std::string figure = "drawing " + level.name + (&level == &Largest() ? " (the largest)" : "") + " at " +
                                   WindowSize + ", frame time";
        std::string why;
        const std::optional<WindowRun> run =
            PlayInWindow({ContentDir(), level.scene, level.swipes}, shaderCache.path(), why);
        if (!run) {
            table.Missing(figure, drawTarget, why);
            continue;
        }
        table.Add(figure, Described(*run), drawTarget, run->average < LevelDrawLimit);
        peak = std::max(peak, run->peakMegabytes);
        slowestStart = std::max(slowestStart, run->startUp);
    }
    AddLargeBoard(table, shaderCache.path(), peak);
    table.Add("peak memory, game window (largest over the runs)", Fixed(peak, 1) + " MB", memoryTarget,
              peak < WindowMemoryLimit);
    // For the record: a level's run is the first to need some of its shaders, which the driver
    // compiles then, as on a player's first visit.
    table.Add("start-up to the first drawn frame, every shipped level (slowest)", Fixed(slowestStart, 0) + " ms");
}

} // namespace

void AddProgramFigures(BenchTable& table) {
    AddSimulatorMemory(table);
    AddWindowFigures(table);
}

} // namespace bench
