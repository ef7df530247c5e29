// Scenes as a designer may write them, over the shipped templates and bases: built and played for
// a few steps, or refused with a message naming the file, the object and the key.
#include "FuzzTargets.h"

#include <fstream>

namespace fuzz {

namespace {

// The shipped content, its files linked rather than copied, with the input as its one scene.
const std::filesystem::path& ContentWithFuzzScene() {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        const fs::path content = Scratch() / "content";
        fs::create_directories(content / "scenes");
        for (const auto& entry : fs::directory_iterator(ShippedContent())) {
            const auto name = entry.path().filename();
            if (name != "scenes" && name != "build.json") fs::create_symlink(entry.path(), content / name);
        }
        fs::create_directory_symlink(ShippedContent() / "scenes" / "base", content / "scenes" / "base");
        std::ofstream(content / "build.json") << R"({"scenes": ["Fuzz"]})";
        return content;
    }();
    return dir;
}

} // namespace

int Scene(const uint8_t* data, size_t size) {
    Quiet();
    sim::SimOptions options;
    options.contentDir = ContentWithFuzzScene();
    options.scene = "Fuzz";
    WriteInput("content/scenes/Fuzz.json", data, size);
    PlayBriefly(options);
    return 0;
}

} // namespace fuzz
