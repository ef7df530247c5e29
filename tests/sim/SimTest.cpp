/*
 * Shared helpers that run levels in two ways: inside the test process through sim::RunLevel, or as
 * the separate mudslide-sim program through a shell. The in-process path parses a script, plays it
 * on a given data folder and returns the result or a mesh seen during the run. The program path
 * builds a command line and collects its output and exit status.
 */
#include "SimTest.h"

#include <sys/wait.h>

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/MeshFilter.h"
#include "game/board/PlayerControl.h"
#include "TreePaths.h"

namespace test {

// A missing file gives "", which parses as a script without steps.
std::string Solution(const std::string& level) {
    return eng::files::ReadText(Content() / "levels" / (level + ".solution")).value_or("");
}

// Uses EXPECT because ASSERT cannot return from a function with a value; after a failure the
// caller gets an empty script's run or a default result.
sim::SimResult Play(sim::SimOptions options, const std::string& script) {
    options.contentDir = Content();
    std::string error;
    auto parsed = sim::ParseScript(script, &error);
    EXPECT_TRUE(parsed) << error;
    options.script = parsed.value_or(std::vector<sim::Step>{});
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    EXPECT_FALSE(result && result->loadError) << result->loadError.value_or("");
    return result.value_or(sim::SimResult{});
}

sim::SimResult Play(const std::string& scene, const std::string& script, const std::filesystem::path& dataDir) {
    sim::SimOptions options;
    options.dataDir = dataDir;
    options.scene = scene;
    return Play(options, script);
}

std::string MeshOf(const eng::MeshFilter* mesh) { return mesh && mesh->mesh ? mesh->mesh->path : ""; }

std::string WornInTheLevel(const std::filesystem::path& dataDir) {
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = dataDir;
    options.scene = "FasesOficiais - 1A";
    // One short wait is enough: the callback below needs a step to be called after.
    options.script = {sim::Step{sim::Step::Kind::Wait, 'U', "", 0.1f}};
    std::string worn;
    // Reads the mesh while the level is running; worn stays empty if there is no player, control
    // or mesh.
    options.afterStep = [&worn](size_t) {
        const eng::GameObject* player = eng::Engine::Get().Find("Player");
        const auto* control = player ? player->GetComponent<board::PlayerControl>() : nullptr;
        worn = MeshOf(control ? control->myMesh.Get() : nullptr);
    };
    std::string error;
    EXPECT_TRUE(sim::RunLevel(options, &error)) << error;
    return worn;
}

ProgramRun Simulate(const std::string& arguments, const std::filesystem::path& tempDir) {
    const std::filesystem::path program = test::BuildDir() / "mudslide-sim";
    // Put before the program's name, the assignment holds for that one command and leaves the
    // test's own environment alone.
    const std::string environment = tempDir.empty() ? "" : "TMPDIR='" + tempDir.string() + "' ";
    return RunCommand(environment + program.string() + " " + arguments);
}

// The status is -1 when the pipe cannot be opened or a signal ends the command; otherwise it is
// the exit code.
ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads to the end of the output before pclose, so a long report cannot block the command on a
    // full pipe.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

} // namespace test
