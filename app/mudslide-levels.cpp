// mudslide-levels: compile level drawings, and solve, draw, check and record level images.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "tools/levels/BoardPicture.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/DifficultyCurve.h"
#include "tools/levels/LevelAnalysis.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelDrawing.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelRecord.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/LevelStats.h"
#include "tools/levels/ScriptReplay.h"
#include "tools/levels/SolveReport.h"
#include "tools/sim/SimReplay.h"
#include "ProgramFlags.h"

namespace {

namespace fs = std::filesystem;
using namespace levels;

// Returned by Generate when no board comes out and by Check when the report is not ok. Unusable
// arguments and files that cannot be read or written give 2 instead, so a calling script can tell
// the two cases apart.
constexpr int Failed = 1; // the level or the content is wrong
constexpr int Broken = 2; // the input could not be used at all

// Returns Broken so that a command can print and leave in one statement, as in "return
// Error(...)". Analyse calls it only for the message and drops the number.
int Error(const std::string& message) {
    std::cerr << "mudslide-levels: " << message << "\n";
    return Broken;
}

// Writes the image first and its objects file second, so a failure in the second step returns 2
// with the new image already in place.
int Compile(const fs::path& drawing, const fs::path& output) {
    const std::optional<std::string> text = eng::files::ReadText(drawing);
    if (!text) {
        return Error("cannot read " + drawing.string());
    }
    std::string error;
    const std::optional<CompiledLevel> level = LevelDrawing::Compile(*text, &error);
    if (!level) {
        return Error(drawing.string() + ": " + error);
    }
    if (!eng::WritePng(output, level->image, &error)) {
        return Error("cannot write " + output.string() + ": " + error);
    }
    // A drawing that no longer sets objects must not leave its old ones beside the image.
    const fs::path objects = LevelDrawing::ObjectsFileOf(output);
    // With an error_code, remove does not throw, and a file that was never there is no error: a
    // drawing without objects compiles the first time too. The code stays clear when the other
    // branch runs, so one test after both is enough.
    std::error_code removed;
    if (level->objects.empty()) {
        fs::remove(objects, removed);
    } else if (!eng::files::WriteAtomic(objects, level->objects, &error)) {
        return Error("cannot write " + objects.string() + ": " + error);
    }
    if (removed) {
        return Error("cannot remove " + objects.string() + ": " + removed.message());
    }
    return 0;
}

// The shared first half of SolveLevel and DrawLevel: reads the level image and solves it within
// the bounds. It prints the reason for a failure itself, so a caller that gets nothing back only
// has to return Broken.
std::optional<LevelAnalysis> Analyse(const fs::path& file, const SolveOptions& options) {
    std::string error;
    const std::optional<LevelSource> source = LevelSource::Read(file, &error);
    // The analysis is skipped when the read failed, so the error still holds the reader's message
    // when it is printed below.
    std::optional<LevelAnalysis> level = source ? LevelAnalysis::Of(*source, options, &error) : std::nullopt;
    if (!level) {
        Error(file.string() + ": " + error);
    }
    return level;
}

// Returns 0 for any level that could be analysed, also when the search found no winning script:
// that is a result to report, not a failure of the command.
int SolveLevel(const fs::path& file, bool json, const SolveOptions& options) {
    const std::optional<LevelAnalysis> level = Analyse(file, options);
    if (!level) {
        return Broken;
    }
    // The JSON gets its line end here, while the text report is printed just as it comes.
    std::cout << (json ? SolveReport::JsonLine(*level) + "\n" : SolveReport::Text(*level));
    return 0;
}

// The level is solved even when no route is wanted, because the board to draw comes out of the
// same analysis. Without --solution the route stays empty and is handed to the picture that way.
int DrawLevel(const fs::path& file, bool withSolution, const fs::path& output, const SolveOptions& options) {
    const std::optional<LevelAnalysis> level = Analyse(file, options);
    if (!level) {
        return Broken;
    }
    std::vector<Cell> route;
    if (withSolution) {
        // The script is optional and is dereferenced below, so this test has to come first. It
        // also returns before any picture is written, and the message carries the solver's
        // verdict.
        if (!level->solve.script) {
            return Error(file.string() + ": no winning script to draw (" + SolveReport::Verdict(level->solve) + ")");
        }
        // The solution is a list of swipes, not of cells; replaying it on the level's graph gives
        // the cells the route passes through.
        route = ReplayScript(level->graph, *level->solve.script).route;
    }
    std::string error;
    if (!eng::WritePng(output, BoardPicture::Draw(level->graph.GetBoard(), route), &error)) {
        return Error("cannot write " + output.string() + ": " + error);
    }
    return 0;
}

// The table is printed before the chart is written, so a chart that cannot be written returns 2
// but the table is already out.
int Stats(const fs::path& content, const fs::path& plot, const SolveOptions& options) {
    std::string error;
    const std::optional<std::vector<CurvePoint>> curve = DifficultyCurve::Of(content, options, &error);
    if (!curve) {
        return Error(error);
    }
    std::cout << LevelStats::Table(*curve);
    // An empty plot path means --plot was not given, and then no chart is drawn at all.
    if (!plot.empty() && !eng::WritePng(plot, CurvePlot::Draw(*curve), &error)) {
        return Error("cannot write " + plot.string() + ": " + error);
    }
    return 0;
}

// "9x11": the width and height of the whole image.
bool ReadSize(const std::string& text, GenerateRequest& request) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches anything after the height. "9x11" converts two values and is
    // accepted, "9x11a" converts three and "9x" only one, so both are refused. The request is
    // changed only after this test.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2) {
        return false;
    }
    request.width = width;
    request.height = height;
    return true;
}

// Takes the request by value, since the size and the mechanics, which arrive as text, are filled
// into this copy before the generator sees it. Bad text for either returns 2; a generator that
// finds no board returns 1.
int Generate(GenerateRequest request, const std::string& size, const std::string& mechanics,
             const fs::path& output) {
    std::string error;
    if (!ReadSize(size, request)) {
        return Error("--size wants WIDTHxHEIGHT, such as 9x11, not \"" + size + "\"");
    }
    if (!LevelGenerator::SetMechanics(mechanics, request, &error)) {
        return Error(error);
    }
    const GenerateOutcome outcome = LevelGenerator::Generate(request);
    // Printed here rather than through Error, because the arguments were usable and the status has
    // to be Failed, not Broken.
    if (!outcome.level) {
        std::cerr << "mudslide-levels: " << outcome.failure << "\n";
        return Failed;
    }
    // Without an output path the drawing itself goes to the standard output, with nothing added,
    // so it can be redirected into a file.
    if (output.empty()) {
        std::cout << outcome.level->drawing;
    } else if (!eng::files::WriteAtomic(output, outcome.level->drawing, &error)) {
        return Error("cannot write " + output.string() + ": " + error);
    }
    return 0;
}

// Gathers the solver bounds, the chosen names and the simulator replay for this content folder
// into one set of options. The report is printed whether or not it is ok; only the exit status
// differs.
int Check(const fs::path& content, const SolveOptions& solve, const std::vector<std::string>& only) {
    CheckOptions options;
    options.solve = solve;
    options.only = only;
    options.simulatorReplay = sim::SimulatorReplayFor(content);
    const CheckReport report = CheckContent(content, options);
    std::cout << report.Text();
    return report.Ok() ? 0 : Failed;
}

// Relies on main having set the request's simulatorReplay, which Check makes for itself.
int Record(const fs::path& content, const RecordRequest& request, const SolveOptions& options) {
    std::string error;
    const std::optional<std::string> report = LevelRecord::Record(content, request, options, &error);
    if (!report) {
        return Error(error);
    }
    std::cout << *report << "\n";
    return 0;
}

// Binds the two bounds to the caller's options by reference, so that object must live until the
// parse is over. Several commands bind the same one, which works because only one command runs; a
// bound not given keeps its default. Zero and negative numbers are refused while parsing.
void AddBounds(CLI::App& command, SolveOptions& options) {
    command.add_option("--max-states", options.maxStates, "stop the search after this many states")
        ->check(CLI::PositiveNumber);
    command.add_option("--max-seconds", options.maxSeconds, "stop the search after this many seconds")
        ->check(CLI::PositiveNumber);
}

} // namespace

// Declares the commands, parses once, then runs the one that was named. The options write straight
// into the variables here, which must therefore outlive the parse. Commands share input, output,
// content and the solver bounds, since exactly one command is allowed in a run.
int main(int argc, char** argv) {
    CLI::App app{"Level tools: compile drawings; solve, draw, check and record level images"};
    app.require_subcommand(1);
    AddProgramFlags(app, "mudslide-levels");
    // Has to stand before the add_subcommand calls: a subcommand takes this setting over from its
    // parent when it is created.
    app.fallthrough(); // so --verbose may come after the command too
    SolveOptions options;
    fs::path input;
    fs::path output;
    // Relative, so without --content the folder is looked for under the working directory.
    fs::path content = "content";
    bool json = false;
    bool withSolution = false;
    RecordRequest request;

    CLI::App* compile = app.add_subcommand("compile", "compile a text drawing into a level image");
    compile->add_option("drawing", input, "the drawing (.txt)")->required();
    compile->add_option("-o,--output", output, "the level image to write (.png)")->required();

    CLI::App* solve = app.add_subcommand("solve", "fewest swipes, one shortest script and the dead ends");
    solve->add_option("level", input, "the level image (.png)")->required();
    solve->add_flag("--json", json, "print one line of JSON");
    AddBounds(*solve, options);

    CLI::App* draw = app.add_subcommand("draw", "draw a picture of the board");
    draw->add_option("level", input, "the level image (.png)")->required();
    draw->add_flag("--solution", withSolution, "draw a shortest route over the board, swipes numbered");
    draw->add_option("-o,--output", output, "the picture to write (.png)")->required();
    AddBounds(*draw, options);

    fs::path plot;
    CLI::App* stats = app.add_subcommand("stats", "the difficulty curve: a table of every level in campaign order");
    stats->add_option("--content", content, "the content folder");
    stats->add_option("--plot", plot, "also draw the curve as a chart (.png)");
    AddBounds(*stats, options);

    std::vector<std::string> checked;
    CLI::App* check = app.add_subcommand("check", "verify every catalogued level and its golden script");
    check->add_option("names", checked, "check only these levels, e.g. 1A 11C (default: all)");
    check->add_option("--content", content, "the content folder");
    AddBounds(*check, options);

    CLI::App* record = app.add_subcommand(
        "record", "enter levels/NAME.png into the catalogue, with the state its golden replay ends in");
    record->add_option("name", request.name, "the level name, e.g. 1A")->required();
    record->add_option("--content", content, "the content folder");
    record->add_option("--scene", request.scene, "the scene name (default \"FasesOficiais - NAME\")");
    // The callback runs only when the flag is given. Without it allowDeadEnds keeps the value it
    // starts with, which leaves the choice to the catalogue.
    record->add_flag_callback(
        "--allow-dead-ends", [&request] { request.allowDeadEnds = true; },
        "accept a level with dead ends (default: as the catalogue has it)");
    record->add_option("--margin", request.margin,
                       "swipes the golden script may take beyond the minimum (default: as the catalogue has it)")
        ->check(CLI::NonNegativeNumber);
    AddBounds(*record, options);

    GenerateRequest generateRequest;
    std::string size;
    std::string mechanics;
    CLI::App* generate = app.add_subcommand(
        "generate", "draft a text drawing of a board the solver proves, with no dead end, near a target minimum");
    generate->add_option("--seed", generateRequest.seed, "the same seed always drafts the same board")->required();
    generate->add_option("--size", size, "WIDTHxHEIGHT of the image, outer walls included")->required();
    generate->add_option("--target-swipes", generateRequest.targetSwipes,
                         "the minimum to aim at; the board's lies within two of it")
        ->required()
        ->check(CLI::PositiveNumber);
    generate->add_option("--mechanics", mechanics, "comma-separated mechanics to use: portals");
    generate->add_option("-o,--output", output, "the drawing to write (.txt; default: print it)");

    // Leaves main at once on a bad command line, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);
    // Must follow the parse, as --content may have changed the folder the replay is made for.
    request.simulatorReplay = sim::SimulatorReplayFor(content);

    // A subcommand converts to true when it was named on the command line. One command is
    // required, so after these six tests only record is left and needs no test of its own.
    if (*compile) return Compile(input, output);
    if (*solve) return SolveLevel(input, json, options);
    if (*draw) return DrawLevel(input, withSolution, output, options);
    if (*stats) return Stats(content, plot, options);
    if (*check) return Check(content, options, checked);
    if (*generate) return Generate(generateRequest, size, mechanics, output);
    return Record(content, request, options);
}
