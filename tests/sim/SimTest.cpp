#include "SimTest.h"

#include "engine/io/Files.h"

namespace test {

std::filesystem::path Content() { return std::filesystem::path(MUD_SOURCE_DIR) / "content"; }

std::string Solution(const std::string& level) {
    return eng::files::ReadText(Content() / "levels" / (level + ".solution")).value_or("");
}

sim::SimResult Play(const std::string& scene, const std::string& script, const std::filesystem::path& dataDir) {
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = dataDir;
    options.scene = scene;
    std::string error;
    auto parsed = sim::ParseScript(script, &error);
    EXPECT_TRUE(parsed) << error;
    options.script = parsed.value_or(std::vector<sim::Step>{});
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    EXPECT_FALSE(result && result->loadError) << result->loadError.value_or("");
    return result.value_or(sim::SimResult{});
}

} // namespace test
