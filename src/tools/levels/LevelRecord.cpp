/*
 * Adds a level to the catalogue or refreshes its entry, after proving what can be proven about it.
 * The level image is read and analysed first, then the golden script is read or written, then the
 * simulator replays it if the request supplies one. The catalogue is written last, so a failure at
 * any earlier step leaves it as it was. Boards the slide model does not follow take a second path,
 * on which the script must already exist.
 */
#include "tools/levels/LevelRecord.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "tools/levels/Catalogue.h"
#include "tools/levels/ErrorOut.h"
#include "tools/levels/Fingerprint.h"
#include "tools/levels/LevelAnalysis.h"

namespace levels {

namespace {

// The name becomes part of file names, so dots and slashes are refused: "3A" passes, "3A.png" and
// an empty name do not. The ranges are spelled out so that the locale has no say.
bool PlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
    });
}

} // namespace

std::optional<std::string> LevelRecord::Record(const std::filesystem::path& contentDir, const RecordRequest& request,
                                               const SolveOptions& options, std::string* error) {
    if (!PlainName(request.name)) {
        Fail(error, "a level name is letters, digits, '_' and '-' only");
        return std::nullopt;
    }
    const std::filesystem::path levelsDir = contentDir / "levels";
    const std::filesystem::path cataloguePath = levelsDir / "catalogue.json";
    std::vector<CatalogueEntry> entries;
    // A missing catalogue means starting with an empty one, but one that cannot be read ends the
    // call, so it is not replaced by a list holding just this level.
    if (eng::files::Exists(cataloguePath)) {
        std::optional<std::vector<CatalogueEntry>> read = Catalogue::Read(cataloguePath, error);
        if (!read) return std::nullopt;
        entries = std::move(*read);
    }
    // This iterator is used again at the end to replace the entry, so entries must not grow or
    // shrink in between.
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const CatalogueEntry& other) { return other.name == request.name; });
    const bool known = same != entries.end();
    CatalogueEntry entry;
    entry.name = request.name;
    entry.scene = request.scene.empty() ? "FasesOficiais - " + request.name : request.scene;
    entry.image = request.name + ".png";
    entry.solution = request.name + ".solution";
    // An omitted option keeps the value of the existing entry, or false and 0 for a new level. The
    // scene is different: left empty, it goes back to the default name even for a known level.
    entry.allowDeadEnds = request.allowDeadEnds.value_or(known && same->allowDeadEnds);
    entry.margin = request.margin.value_or(known ? same->margin : 0);

    std::string problem;
    const std::optional<LevelSource> source = LevelSource::Read(levelsDir / entry.image, &problem);
    // The analysis runs only if the read worked, so problem holds the message of whichever step
    // failed.
    const std::optional<LevelAnalysis> level = source ? LevelAnalysis::Of(*source, options, &problem) : std::nullopt;
    if (!level) {
        Fail(error, entry.image + ": " + problem);
        return std::nullopt;
    }
    const bool modelled = level->solve.status != SolveStatus::NotModelled;
    const std::filesystem::path golden = levelsDir / entry.solution;
    // Without a model there is no solver script to write, so a missing file cannot be filled in
    // below.
    if (!modelled && !eng::files::Exists(golden)) {
        Fail(error, entry.image + ": " + level->solve.reason + "; write its golden script to " + entry.solution +
                        " by hand, the simulator proves it");
        return std::nullopt;
    }
    if (modelled && level->solve.status != SolveStatus::Solved) {
        Fail(error, entry.image + " is not proven winnable: " + level->solve.reason);
        return std::nullopt;
    }
    if (!level->deadEnds.empty() && !entry.allowDeadEnds) {
        Fail(error, entry.image + " has " + std::to_string(level->deadEnds.size()) +
                        " dead ends; record it with --allow-dead-ends if that is meant");
        return std::nullopt;
    }
    const Board& board = level->graph.GetBoard();
    entry.fingerprint = Fingerprint(*source);
    entry.width = board.Width();
    entry.height = board.Height();
    entry.squares = board.SquareCount();
    entry.coins = board.CoinCount();
    // A board the slide model does not follow has no proven minimum: none is claimed.
    entry.minSwipes = modelled ? static_cast<int>(level->solve.script->size()) : 0;

    std::string report = entry.name + ": " + (modelled ? std::to_string(entry.minSwipes) + " swipes" : "not modelled") +
                         ", fingerprint " + FormatFingerprint(entry.fingerprint);
    std::string goldenScript = modelled ? FormatScript(*level->solve.script) : std::string{};
    // An existing script is kept, even when the solver found a shorter one: with 14 swipes on file
    // and a minimum of 12, the file stays and minSwipes is 12. To get the solver's script, the
    // file has to be removed first.
    if (eng::files::Exists(golden)) {
        const std::optional<std::string> text = eng::files::ReadText(golden, &problem);
        // Only the simulator reads the script of a board the slide model does not follow.
        if (!text || (modelled && !ParseScript(*text, &problem))) {
            Fail(error, entry.solution + ": " + problem);
            return std::nullopt;
        }
        goldenScript = Trimmed(*text);
    } else {
        // Only modelled boards get here, since the others returned above when the file was
        // missing. The file is written before the replay, so it stays on disk if the simulator
        // then does not win.
        if (!eng::files::WriteAtomic(golden, goldenScript + "\n", error)) return std::nullopt;
        report += ", golden script written to " + entry.solution;
    }
    // Without a replay the hash of an existing entry is not carried over, because entry was built
    // afresh.
    if (request.simulatorReplay) {
        const SimulatorVerdict simulated = request.simulatorReplay(entry, goldenScript, PlayMode::Normal);
        if (!simulated.won) {
            Fail(error, "the simulator does not win with " + entry.solution + ": " + simulated.detail);
            return std::nullopt;
        }
        entry.stateHash = simulated.stateHash;
        report += ", state hash " + FormatFingerprint(simulated.stateHash);
    }
    // A known level keeps its place in the catalogue; a new one goes to the end.
    if (known) {
        *same = entry;
    } else {
        entries.push_back(entry);
    }
    if (!Catalogue::Write(cataloguePath, entries, error)) {
        return std::nullopt;
    }
    return report;
}

} // namespace levels
