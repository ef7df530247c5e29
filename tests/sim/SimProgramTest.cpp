// mudslide-sim as level designers and scripts run it: what it prints and the status it exits with.
#include "SimTest.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Json.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out;
};

ProgramRun Simulate(const std::string& arguments) {
    const fs::path program = fs::path(MUD_BUILD_DIR) / "mudslide-sim";
    ProgramRun run;
    FILE* pipe = ::popen((program.string() + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(SimProgram, ASceneThatCannotBeBuiltIsReportedInTheJsonAndTheExitStatus) {
    sim::ScratchDir content;
    fs::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "scenes" / "broken.json")
        << R"({"objects": [{"name": "Coin", "components": {"Nonexistent": {}}}]})";
    const ProgramRun failed = Simulate("--content '" + content.path().string() + "' --scene broken");
    EXPECT_EQ(failed.status, 3);
    const eng::Json report = eng::Json::parse(failed.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << failed.out;
    EXPECT_EQ(report["scene"], "broken");
    EXPECT_EQ(report["won"], false);
    EXPECT_NE(report["error"].get<std::string>().find("Nonexistent"), std::string::npos) << failed.out;

    const ProgramRun played = Simulate("--scene 'FasesOficiais - 1A' --swipes '" + Solution("1A") + "'");
    EXPECT_EQ(played.status, 0);
    const eng::Json won = eng::Json::parse(played.out, nullptr, false);
    ASSERT_TRUE(won.is_object()) << played.out;
    EXPECT_EQ(won["won"], true);
    EXPECT_TRUE(won["error"].is_null());

    EXPECT_EQ(Simulate("--scene 'FasesOficiais - 1A' --swipes 'X'").status, 2) << "a script that is no script";
}

} // namespace
} // namespace test
