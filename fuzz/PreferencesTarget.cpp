// The preferences file as a player's disk may hold it: whatever it holds, the store opens, and
// what it then saves reads back to the same file.
#include "FuzzTargets.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace fuzz {

int Preferences(const uint8_t* data, size_t size) {
    Quiet();
    const auto dir = Scratch() / "prefs";
    std::filesystem::remove_all(dir); // files set aside by the last input
    std::filesystem::create_directories(dir);
    const auto file = dir / eng::Preferences::FileName;
    WriteInput("prefs/" + std::string(eng::Preferences::FileName), data, size);
    std::optional<std::string> saved;
    {
        eng::Preferences store(file);
        store.SetInt("fuzzMark", 7);
        Require(store.Save(), "an opened store saves");
        saved = eng::files::ReadText(file);
    }
    eng::Preferences reread(file);
    Require(reread.GetInt("fuzzMark") == 7, "a saved value reads back");
    reread.DeleteKey("fuzzMark");
    reread.SetInt("fuzzMark", 7);
    Require(reread.Save(), "a re-read store saves");
    Require(eng::files::ReadText(file) == saved, "save and re-read round trip");
    return 0;
}

} // namespace fuzz
