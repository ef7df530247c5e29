// The benchmark program: the suites as Google Benchmark runs them, then one table of every figure
// against its target. The figures of whole programs (drawing in a window, peak memory, start-up)
// are taken only in a full run, not when a filter picks some benchmarks.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BenchTable.h"
#include "ProgramFigures.h"
#include "ProgramRun.h"
#include "ShippedLevels.h"

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// Shows the runs as usual and keeps them by name for the table.
class CollectingReporter final : public benchmark::ConsoleReporter {
public:
    // A run that ended in an error is shown but not kept, so the table treats it like one that
    // never ran. A later run of the same name replaces the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) runs_[run.benchmark_name()] = run;
    }
    // Points into the map, so the result is valid as long as the reporter lives and that run is
    // not replaced.
    const Run* Find(const std::string& name) const {
        const auto found = runs_.find(name);
        return found == runs_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Run> runs_;
};

// A counter the run does not have reads as 0.
double Counter(const Run& run, const char* name) {
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0 : found->second.value;
}

// The processor time of one iteration in milliseconds. The benchmarks run on one thread, so this
// is their own work, without the time other programs of a busy machine took from them.
double Milliseconds(const Run& run) {
    // The adjusted time is in the run's own unit and the multiplier is that unit's count per
    // second, so the quotient is seconds. For a run in microseconds, 250 / 1,000,000 * 1000 gives
    // 0.25 ms.
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000.0;
}

// Joins the kept runs to the table: looks a benchmark up by name and lets the caller turn it into
// lines. It holds references only, so the reporter and the table must outlive it.
class Figures {
public:
    Figures(const CollectingReporter& runs, bench::BenchTable& table, bool full)
        : runs_(runs), table_(table), full_(full) {}

    // The figure of one benchmark run, or in a full run a line saying it did not run.
    template <typename Take>
    void From(const std::string& benchmark, const std::string& figure, const std::string& target, Take take) {
        // In a filtered run an absent benchmark was simply not picked, so it leaves no line. The
        // take function is called before From returns, which is why the callers' lambdas may
        // capture by reference.
        const Run* run = runs_.Find(benchmark);
        if (!run) {
            if (full_) table_.Missing(figure, target, "benchmark " + benchmark + " did not run");
            return;
        }
        take(*run);
    }

private:
    const CollectingReporter& runs_;
    bench::BenchTable& table_;
    const bool full_;
};

// Looks up two benchmarks for each shipped level. The names built here must match those the
// benchmarks are registered under, or the figures show as not measured. The target is passed to
// From as well, for the line written when the run is absent.
void AddLevelFigures(Figures& figures, bench::BenchTable& table) {
    using bench::Fixed;
    for (const bench::ShippedLevel& level : bench::ShippedLevels()) {
        figures.From("PlayLevel/" + level.name, "simulation " + level.name + ", golden replay", ">= 60 frames/s",
                     [&](const Run& run) {
                         // The verdict uses the unrounded number: 59.6 is printed as 60 frames/s
                         // and still misses the target. The same goes for the other figures.
                         const double fps = Counter(run, "simulated_fps");
                         table.Add("simulation " + level.name + ", golden replay", Fixed(fps, 0) + " frames/s",
                                   ">= 60 frames/s", fps >= 60);
                     });
        figures.From("PlayLevel/" + level.name, "allocations per frame " + level.name, "0", [&](const Run& run) {
            const double allocations = Counter(run, "allocs_per_frame");
            table.Add("allocations per frame " + level.name + " (" + Fixed(Counter(run, "frames"), 0) + " frames)",
                      Fixed(allocations, 2), "0", allocations == 0);
            // The frames of the win are listed on a line of their own without a target, apart from
            // the steady play above that must not allocate.
            table.Add("allocations at the win " + level.name + " (game data saved, win screen, " +
                          Fixed(Counter(run, "win_frames"), 0) + " frames)",
                      Fixed(Counter(run, "win_allocs"), 0));
        });
        figures.From("LoadLevel/" + level.name, "load " + level.name + " (scene and board), again in a run", "< 1 ms",
                     [&](const Run& run) {
                         const double ms = Milliseconds(run);
                         table.Add("load " + level.name + " (scene and board), again in a run", Fixed(ms, 3) + " ms", "< 1 ms", ms < 1);
                     });
    }
}

void AddEngineFigures(Figures& figures, bench::BenchTable& table) {
    using bench::Fixed;
    // Builds the target text and the comparison from the same limit, so they agree: 4 gives "< 4
    // ms" and holds for 3.99. Limits are printed without decimals, so a fractional one would need
    // another format.
    const auto load = [&](const char* benchmark, const char* figure, double limit) {
        const std::string target = "< " + Fixed(limit, 0) + " ms";
        figures.From(benchmark, figure, target, [&](const Run& run) {
            const double ms = Milliseconds(run);
            table.Add(figure, Fixed(ms, 2) + " ms", target, ms < limit);
        });
    };
    load("SceneLoadOf1000ObjectsCold", "load 1,000-object scene, cold", 4);
    load("SceneLoadOf1000ObjectsWarm", "load 1,000-object scene, warm", 2);
    figures.From("BoardFrameSpeedupOverBox2D", "physics 64 x 64 board, speed-up over Box2D", ">= 10x",
                 [&](const Run& run) {
                     const double ratio = Counter(run, "speedup");
                     table.Add("physics 64 x 64 board, speed-up over Box2D", Fixed(ratio, 1) + "x", ">= 10x",
                               ratio >= 10);
                 });
    figures.From("BoardFrame/128", "physics 128 x 128 board, one frame", "< 2 us", [&](const Run& run) {
        // From milliseconds to microseconds: 0.0015 ms is shown as 1.50 us and holds.
        const double us = Milliseconds(run) * 1000.0;
        table.Add("physics 128 x 128 board, one frame", Fixed(us, 2) + " us", "< 2 us", us < 2);
    });
    // Google Benchmark adds "/iterations:1" to the name of a benchmark with a fixed iteration
    // count, so the lookup needs it. One run gives two lines, both without a target.
    figures.From("BM_SolveGeneratedBoards/iterations:1", "solver, generated boards", "", [&](const Run& run) {
        table.Add("solver median over " + Fixed(Counter(run, "boards"), 0) + " generated boards",
                  Fixed(Counter(run, "median_ms"), 3) + " ms");
        table.Add("solver maximum over the generated boards", Fixed(Counter(run, "max_ms"), 2) + " ms");
    });
}

// Compares only the first 18 characters, the length of the flag's name, so
// "--benchmark_filter=Board" matches whatever its value is.
bool Filtered(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0) return true;
    return false;
}

} // namespace

// The benchmarks run to the end before any figure is taken, since the table is built from the runs
// the reporter kept. A missed target shows in the table but does not change the exit status.
int main(int argc, char** argv) {
    bench::StartProgramLauncher();
    // Has to look before Initialize, which takes the flags it knows out of argv.
    const bool filtered = Filtered(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    benchmark::Shutdown();
    bench::BenchTable table;
    Figures figures(runs, table, !filtered);
    AddLevelFigures(figures, table);
    AddEngineFigures(figures, table);
    if (!filtered) bench::AddProgramFigures(table);
    table.Print();
    return 0;
}
