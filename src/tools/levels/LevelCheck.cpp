/*
 * Checks the level content against its catalogue and collects what does not match as readable
 * problems. CheckContent compares the folder and the requested names with the catalogue, then runs
 * a LevelChecker on each chosen entry, which analyses the image and tests the recorded figures and
 * the scripts. Problems are added to a list rather than ending the run, so one pass can report
 * several; a level's later checks are skipped only when its image cannot be read or analysed.
 */
#include "tools/levels/LevelCheck.h"

#include <algorithm>
#include <set>

#include "engine/io/Files.h"
#include "tools/levels/Fingerprint.h"
#include "tools/levels/LevelAnalysis.h"
#include "tools/levels/ScriptReplay.h"
#include "tools/levels/SolveReport.h"

namespace levels {

namespace {

// Checks one catalogue entry and is used for a single Run, as problems pile up in its verdict.
// Analyse goes first because the other steps need its result and the hard-mode flag it sets.
class LevelChecker {
public:
    LevelChecker(const std::filesystem::path& levelsDir, const CatalogueEntry& entry, const CheckOptions& options)
        : levelsDir(levelsDir), entry(entry), options(options) {
        verdict.name = entry.name;
    }

    LevelVerdict Run() {
        const std::optional<LevelAnalysis> level = Analyse();
        if (level) {
            CheckSolution(*level);
            CheckGolden(*level);
            CheckHardMode();
        }
        return verdict;
    }

private:
    void Problem(std::string message) { verdict.problems.push_back(std::move(message)); }

    template <typename T>
    void Expect(const char* what, T actual, T recorded) {
        // T is deduced from both values, so they must have the same type; this is why the script's
        // size is cast to int before it is compared.
        if (actual != recorded) {
            Problem(std::string(what) + " is " + std::to_string(actual) + ", the catalogue says " + std::to_string(recorded));
        }
    }

    std::optional<LevelAnalysis> Analyse() {
        std::string error;
        const std::optional<LevelSource> source = LevelSource::Read(levelsDir / entry.image, &error);
        if (!source) {
            Problem("cannot read " + entry.image + ": " + error);
            return std::nullopt;
        }
        const uint64_t fingerprint = Fingerprint(*source);
        // A changed level is still analysed, so the report also shows which recorded figures no
        // longer hold.
        if (fingerprint != entry.fingerprint) {
            Problem("the level changed: fingerprint " + FormatFingerprint(fingerprint) + ", the catalogue says " +
                    FormatFingerprint(entry.fingerprint));
        }
        // Kept in a member because the source is gone once Analyse returns, and CheckHardMode
        // needs the answer.
        hardOnlyObjects = source->HasHardOnlyObjects();
        std::optional<LevelAnalysis> level = LevelAnalysis::Of(*source, options.solve, &error);
        if (!level) {
            Problem(entry.image + ": " + error);
            return std::nullopt;
        }
        const Board& board = level->graph.GetBoard();
        Expect("the width", board.Width(), entry.width);
        Expect("the height", board.Height(), entry.height);
        Expect("the number of squares", board.SquareCount(), entry.squares);
        Expect("the number of coins", board.CoinCount(), entry.coins);
        return level;
    }

    void CheckSolution(const LevelAnalysis& level) {
        const SolveResult& solve = level.solve;
        // Nothing is compared with the recorded minimum here, as no search was run; such a level
        // relies on the simulator replay in CheckGolden.
        if (solve.status == SolveStatus::NotModelled) {
            verdict.summary = "not modelled, proven by its golden replay";
            return;
        }
        verdict.summary = SolveReport::Verdict(solve) + ", " + std::to_string(level.deadEnds.size()) + " dead ends";
        if (solve.status == SolveStatus::Solved) {
            // The script may be read only in this branch; for other outcomes the solver's reason
            // is reported instead.
            Expect("the minimum number of swipes", static_cast<int>(solve.script->size()), entry.minSwipes);
        } else {
            Problem("the level is not proven winnable: " + solve.reason);
        }
        // Dead ends count as a problem unless the entry allows them, but their number shows in the
        // summary either way.
        if (!level.deadEnds.empty() && !entry.allowDeadEnds) {
            const DeadEnd& first = level.deadEnds.front();
            Problem(std::to_string(level.deadEnds.size()) + " dead ends, the first at " + ToString(first.stop) +
                    " (then " + ToString(first.lostSquare) + " can no longer be painted)");
        }
    }

    void CheckGolden(const LevelAnalysis& level) {
        const std::optional<std::string> text = eng::files::ReadText(levelsDir / entry.solution);
        if (!text) {
            Problem("cannot read the golden script " + entry.solution);
            return;
        }
        // The slide model cannot judge a board it does not follow, so only the simulator replays
        // the script there.
        if (level.solve.status != SolveStatus::NotModelled) CheckSwipes(level, *text);
        // The simulator is optional: without one, neither the win in play nor the state hash is
        // checked.
        if (options.simulatorReplay) {
            // A win is needed before the hash matters. A winning replay must then end in the
            // recorded state, so a change in play shows even when the script still wins; a missing
            // hash is a problem too, and the message names the value to keep.
            const SimulatorVerdict simulated = options.simulatorReplay(entry, Trimmed(*text), PlayMode::Normal);
            if (!simulated.won) {
                Problem("the simulator does not win with " + entry.solution + ": " + simulated.detail);
            } else if (!entry.stateHash) {
                Problem("the catalogue holds no state hash for the golden replay (it ends in " +
                        FormatFingerprint(simulated.stateHash) + "); mudslide-levels record " + entry.name + " keeps it");
            } else if (*entry.stateHash != simulated.stateHash) {
                Problem("the golden replay ends in state " + FormatFingerprint(simulated.stateHash) +
                        ", the catalogue says " + FormatFingerprint(*entry.stateHash) +
                        ": play changed; if that is meant, mudslide-levels record " + entry.name + " keeps the new one");
            }
        }
    }

    // A level that changes in hard mode must be won there too, by its hard-mode script; a level
    // with saws only may carry one as well, for its faster saws.
    void CheckHardMode() {
        const std::string file = entry.HardSolution();
        // A missing script is a problem only if the level has objects of hard mode only. A script
        // that does exist is checked whatever the level holds.
        if (!eng::files::Exists(levelsDir / file)) {
            if (hardOnlyObjects) Problem("the level has objects of hard mode only but no hard-mode script " + file);
            return;
        }
        const std::optional<std::string> text = eng::files::ReadText(levelsDir / file);
        if (!text) {
            Problem("cannot read the hard-mode script " + file);
            return;
        }
        // Reading comes before this test, so an unreadable script is reported even without a
        // simulator.
        if (!options.simulatorReplay) return;
        const SimulatorVerdict simulated = options.simulatorReplay(entry, Trimmed(*text), PlayMode::Hard);
        if (!simulated.won) Problem("the simulator does not win in hard mode with " + file + ": " + simulated.detail);
    }

    // The golden script against the slide model: it must win, in no more swipes than allowed.
    void CheckSwipes(const LevelAnalysis& level, const std::string& text) {
        std::string error;
        const std::optional<std::vector<Swipe>> script = ParseScript(text, &error);
        if (!script) {
            Problem(entry.solution + ": " + error);
            return;
        }
        // The cases below run from the most basic failure to the least, and only the first that
        // applies is reported.
        const ReplayOutcome replay = ReplayScript(level.graph, *script);
        const int length = static_cast<int>(script->size());
        if (!replay.fault.empty()) {
            Problem(entry.solution + ": " + replay.fault);
        } else if (!replay.won) {
            // Swipes left over after the win are refused: a script of 12 that wins after 10 fails
            // here even if the margin would allow 12.
            Problem(entry.solution + " does not paint every square");
        } else if (replay.wonAfter < length) {
            // Measured from the recorded minimum, not the solver's fresh one. With a minimum of 10
            // and a margin of 2, 12 swipes pass and 13 do not.
            Problem(entry.solution + " wins after swipe " + std::to_string(replay.wonAfter) + " of " + std::to_string(length));
        } else if (length > entry.minSwipes + entry.margin) {
            Problem(entry.solution + " takes " + std::to_string(length) + " swipes, more than " +
                    std::to_string(entry.minSwipes) + " + margin " + std::to_string(entry.margin));
        }
    }

    // These three refer to the caller's objects, which must outlive the checker; CheckContent
    // creates it and runs it within one expression.
    const std::filesystem::path& levelsDir;
    const CatalogueEntry& entry;
    const CheckOptions& options;
    LevelVerdict verdict;
    bool hardOnlyObjects = false;
};

// Level images lying in the folder that the catalogue does not know.
std::vector<std::string> UncataloguedImages(const std::filesystem::path& levelsDir,
                                            const std::vector<CatalogueEntry>& entries) {
    std::set<std::string> known;
    for (const CatalogueEntry& entry : entries) {
        known.insert(entry.image);
    }
    std::vector<std::string> unknown;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, so no image is reported.
    for (const auto& file : std::filesystem::directory_iterator(levelsDir, ec)) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() == ".png" && !known.contains(name)) {
            unknown.push_back(name);
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(unknown.begin(), unknown.end());
    return unknown;
}

} // namespace

bool CheckReport::Ok() const {
    // Both lists count: the report's own problems concern the catalogue or the request, the others
    // a single level. With no levels and no problems the result is true.
    return problems.empty() && std::all_of(levels.begin(), levels.end(),
                                           [](const LevelVerdict& level) { return level.problems.empty(); });
}

std::string CheckReport::Text() const {
    std::string text;
    for (const std::string& problem : problems) {
        text += "error: " + problem + "\n";
    }
    for (const LevelVerdict& level : levels) {
        text += level.name + (level.problems.empty() ? " ok" : " FAILED") +
                (level.summary.empty() ? "" : ": " + level.summary) + "\n";
        for (const std::string& problem : level.problems) {
            text += "  " + problem + "\n";
        }
    }
    // The closing line reads "1 level checked", "all 12 levels checked" or "12 levels checked,
    // with errors".
    const std::string count = levels.size() == 1 ? "1 level" : std::to_string(levels.size()) + " levels";
    return text + (Ok() && levels.size() != 1 ? "all " : "") + count + " checked" +
           (Ok() ? "" : ", with errors") + "\n";
}

CheckReport CheckContent(const std::filesystem::path& contentDir, const CheckOptions& options) {
    CheckReport report;
    const std::filesystem::path levelsDir = contentDir / "levels";
    std::string error;
    const std::optional<std::vector<CatalogueEntry>> entries = Catalogue::Read(levelsDir / "catalogue.json", &error);
    // Without a catalogue there is nothing to compare with, so its error is the whole report.
    if (!entries) {
        report.problems.push_back(error);
        return report;
    }
    // Covers the whole folder even when only some levels were asked for.
    for (const std::string& image : UncataloguedImages(levelsDir, *entries)) {
        report.problems.push_back(image + " is not in the catalogue");
    }
    // A mistyped name would otherwise match no entry, and the run would pass with no level
    // checked.
    for (const std::string& name : options.only) {
        if (std::none_of(entries->begin(), entries->end(), [&](const CatalogueEntry& e) { return e.name == name; })) {
            report.problems.push_back("no level " + name + " in the catalogue");
        }
    }
    for (const CatalogueEntry& entry : *entries) {
        // An empty selection means the whole catalogue. Levels are checked in catalogue order, not
        // in the order they were asked for.
        if (options.only.empty() || std::ranges::find(options.only, entry.name) != options.only.end()) {
            report.levels.push_back(LevelChecker(levelsDir, entry, options).Run());
        }
    }
    return report;
}

} // namespace levels
