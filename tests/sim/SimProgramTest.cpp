// mudslide-sim as level designers and scripts run it: what it prints and the status it exits with.
#include "SimTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Json.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Covers three exit statuses: 3 for a scene that fails to load, 0 for a level played through, and
// 2 for a malformed script. With status 3 the program still prints its JSON report, which names
// the unknown component.
TEST(SimProgram, ASceneThatCannotBeBuiltIsReportedInTheJsonAndTheExitStatus) {
    sim::ScratchDir content;
    fs::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "scenes" / "broken.json")
        << R"({"objects": [{"name": "Coin", "components": {"Nonexistent": {}}}]})";
    const ProgramRun failed = Simulate("--content '" + content.path().string() + "' --scene broken");
    EXPECT_EQ(failed.status, 3);
    // With exceptions off, text that is not JSON gives a discarded value; the is_object check then
    // fails the test and shows the raw output.
    const eng::Json report = eng::Json::parse(failed.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << failed.out;
    EXPECT_EQ(report["scene"], "broken");
    EXPECT_EQ(report["won"], false);
    EXPECT_NE(report["error"].get<std::string>().find("Nonexistent"), std::string::npos) << failed.out;

    // The script holds spaces between its steps, so the single quotes are needed to pass it as one
    // argument.
    const ProgramRun played = Simulate("--scene 'FasesOficiais - 1A' --swipes '" + Solution("1A") + "'");
    EXPECT_EQ(played.status, 0);
    const eng::Json won = eng::Json::parse(played.out, nullptr, false);
    ASSERT_TRUE(won.is_object()) << played.out;
    EXPECT_EQ(won["won"], true);
    EXPECT_TRUE(won["error"].is_null());

    EXPECT_EQ(Simulate("--scene 'FasesOficiais - 1A' --swipes 'X'").status, 2) << "a script that is no script";
}

// Parses without exceptions, so callers check is_object() before they rely on the fields.
eng::Json Report(const ProgramRun& run) { return eng::Json::parse(run.out, nullptr, false); }

TEST(SimProgram, ABuildListNamingAMissingSceneIsALoadErrorNotACrash) {
    sim::ScratchDir content;
    fs::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "scenes" / "real.json") << R"({"objects": []})";
    // The requested scene "real" exists and is empty; only the entry "Gone" has no file, so the
    // error must come from checking the list.
    std::ofstream(content.path() / "build.json") << R"({"scenes": ["real", "Gone"]})";
    const ProgramRun run = Simulate("--content '" + content.path().string() + "' --scene real");
    EXPECT_EQ(run.status, 3);
    const eng::Json report = Report(run);
    ASSERT_TRUE(report.is_object()) << run.out;
    EXPECT_NE(report["error"].get<std::string>().find("build.json: key 'scenes': unknown scene \"Gone\""),
              std::string::npos)
        << run.out;
}

TEST(SimProgram, ASaveThatFailsIsInTheJsonAndTheExitStatus) {
    sim::ScratchDir scratch;
    const fs::path notAFolder = scratch.path() / "data";
    // A regular file at this path makes every write below it fail, even for a user whom folder
    // permissions would not stop.
    std::ofstream(notAFolder) << "a file where the data folder should be";
    const ProgramRun run = Simulate("--data-dir '" + notAFolder.string() + "' --scene 'FasesOficiais - 1C' --swipes '" +
                                    Solution("1C") + "'");
    // Status 4 sets a failed save apart from a failed load (3): the level was still played and
    // won, and the report says so.
    EXPECT_EQ(run.status, 4);
    const eng::Json report = Report(run);
    ASSERT_TRUE(report.is_object()) << run.out;
    EXPECT_EQ(report["won"], true);
    ASSERT_FALSE(report["errors"].empty()) << run.out;
    // Searches the dumped list as a whole, so the failed save may stand at any place among the
    // errors.
    EXPECT_NE(report["errors"].dump().find("salvar"), std::string::npos) << "the failed save is told: " << run.out;
}

TEST(SimProgram, MakesNoScratchFolderWhenGivenOneAndSweepsWhatKilledRunsLeft) {
    sim::ScratchDir temp, data;
    // Yields the process id of a child that has already ended, to stand for a killed run. waitpid
    // must reap it, because an unreaped child still holds its id. The child leaves with _exit so
    // that it does not run the test program's exit handlers or flush its copied buffers.
    const pid_t ended = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    // Both leftovers carry the dead process's id: for id 4242 they are "mudslide-sim-4242-AbC123"
    // and ".mudslide.json.tmp.4242.0".
    const fs::path leftFolder = temp.path() / ("mudslide-sim-" + std::to_string(ended) + "-AbC123");
    const fs::path leftWrite = data.path() / (".mudslide.json.tmp." + std::to_string(ended) + ".0");
    // The inner folder keeps the leftover from being empty, so removing it has to be recursive.
    fs::create_directories(leftFolder / "inside");
    std::ofstream(leftWrite) << "{\"actualLev";

    // TMPDIR points at temp, and the run has a data folder of its own, so anything found in temp
    // afterwards is either a new scratch folder or the unswept old one.
    const ProgramRun run = Simulate("--data-dir '" + data.path().string() + "' --scene 'FasesOficiais - 1A'", temp.path());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::is_empty(temp.path())) << "no scratch folder made, and the stale one swept";
    EXPECT_FALSE(fs::exists(leftWrite));
    EXPECT_TRUE(fs::exists(data.path() / "mudslide.json"));

    // Without --data-dir the program keeps its data in a scratch folder under TMPDIR, which must
    // be gone once it exits.
    EXPECT_EQ(Simulate("--scene 'FasesOficiais - 1A'", temp.path()).status, 0);
    EXPECT_TRUE(fs::is_empty(temp.path())) << "its own scratch folder goes at the end";
}

// The device's language picks the game's at the first start only; then the settings' list does.
TEST(SimProgram, TheFirstStartSpeaksTheSystemLanguageAndTheListChangesIt) {
    // The rows cover locales with and without an encoding suffix; Dutch and "C" get code 0.
    const struct {
        const char* locale;
        int code;
    } cases[] = {{"pt_BR.UTF-8", 1}, {"es_ES.UTF-8", 2}, {"de_DE", 4}, {"nl_NL.UTF-8", 0}, {"C", 0}};
    for (const auto& c : cases) {
        sim::ScratchDir data;
        // Both starts share this folder, so the second one finds the language the first one saved.
        const std::string run = "--scene 'FasesOficiais - 1A' --data-dir '" + data.path().string() + "'";
        const eng::Json first = Report(Simulate(run + " --system-language " + c.locale));
        ASSERT_TRUE(first.is_object()) << c.locale;
        EXPECT_EQ(first["language"], c.code) << c.locale;
        const eng::Json later = Report(Simulate(run + " --system-language it_IT.UTF-8"));
        EXPECT_EQ(later["language"], c.code) << c.locale << ": a later start keeps the language";
    }
    sim::ScratchDir data;
    // Opens the pause panel, then the settings, then picks the list's entry 2. The start is in
    // pt_BR, which is code 1, so a reported 2 can only come from the tap.
    const std::string settings = "tap:Canvas/HUD/btPause tap:Canvas/PausePanel/Panel/btSettings "
                                 "tap:Canvas/Settings/Panel/Box/Language/List/Strip/btLanguage2";
    const std::string run = "--scene 'FasesOficiais - 1A' --data-dir '" + data.path().string() + "'";
    EXPECT_EQ(Report(Simulate(run + " --system-language pt_BR --swipes '" + settings + "'"))["language"], 2);
    EXPECT_EQ(Report(Simulate(run))["language"], 2) << "the choice is saved";
}


} // namespace
} // namespace test
