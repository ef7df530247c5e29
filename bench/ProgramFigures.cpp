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

std::optional<WindowRun> PlayInWindow(const std::filesystem::path& content, const std::string& scene,
                                      const std::string& swipes, std::string& why) {
    sim::ScratchDir data;
    const auto run = RunProgram({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", (ProgramDir() / "mudslide").string(),
                                 "--content", content.string(), "--data-dir", data.path().string(), "--scene", scene,
                                 "--swipes", swipes, "--stats", "--size", WindowSize});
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

void AddLargeBoard(BenchTable& table, double& peak) {
    const std::string figure = "drawing a " + std::to_string(LargeBoard) + " x " + std::to_string(LargeBoard) +
                               " board at " + WindowSize + ", frame time";
    const std::string target = "< " + Fixed(LargeDrawLimit, 0) + " ms average, < " + Fixed(LargeDrawLimit99, 0) + " ms p99";
    std::string why;
    const std::optional<LargeBoardContent> content = LargeBoardContent::Make(LargeBoard, why);
    const std::optional<WindowRun> run =
        content ? PlayInWindow(content->dir(), LargeBoardContent::Scene, LargeBoardContent::Swipes, why) : std::nullopt;
    if (!run) {
        table.Missing(figure, target, why);
        return;
    }
    table.Add(figure, Described(*run), target, run->average < LargeDrawLimit && run->percentile99 < LargeDrawLimit99);
    peak = std::max(peak, run->peakMegabytes);
}

void AddWindowFigures(BenchTable& table) {
    const std::string drawTarget = "< " + Fixed(LevelDrawLimit, 0) + " ms average";
    const std::string memoryTarget = "< " + Fixed(WindowMemoryLimit, 0) + " MB";
    const std::string startTarget = "< " + Fixed(StartUpLimit, 0) + " ms";
    if (!OnPath("xvfb-run")) {
        table.Missing("drawing, every shipped level", drawTarget, "xvfb-run is not installed here");
        return;
    }
    double peak = 0, slowestStart = 0;
    for (const ShippedLevel& level : ShippedLevels()) {
        const std::string figure = "drawing " + level.name + (&level == &Largest() ? " (the largest)" : "") + " at " +
                                   WindowSize + ", frame time";
        std::string why;
        const std::optional<WindowRun> run = PlayInWindow(ContentDir(), level.scene, level.swipes, why);
        if (!run) {
            table.Missing(figure, drawTarget, why);
            continue;
        }
        table.Add(figure, Described(*run), drawTarget, run->average < LevelDrawLimit);
        peak = std::max(peak, run->peakMegabytes);
        slowestStart = std::max(slowestStart, run->startUp);
    }
    AddLargeBoard(table, peak);
    table.Add("peak memory, game window (largest over the runs)", Fixed(peak, 1) + " MB", memoryTarget,
              peak < WindowMemoryLimit);
    table.Add("start-up to the first drawn frame (slowest)", Fixed(slowestStart, 0) + " ms", startTarget,
              slowestStart < StartUpLimit);
}

} // namespace

void AddProgramFigures(BenchTable& table) {
    AddSimulatorMemory(table);
    AddWindowFigures(table);
}

} // namespace bench
