/*
 * Turns each entry of the level catalogue into a record with its file paths, board size and golden
 * replay, kept both as parsed steps and as text. The first call to ShippedLevels does the reading,
 * and later calls return the same vector. Errors go through Fail, which exits with status 1.
 */
#include "ShippedLevels.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/io/Files.h"
#include "tools/levels/Catalogue.h"

namespace bench {

namespace {

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "mud_bench: %s\n", message.c_str());
    std::exit(1);
}

std::vector<ShippedLevel> ReadLevels() {
    const std::filesystem::path folder = ContentDir() / "levels";
    std::string error;
    const auto entries = levels::Catalogue::Read(folder / "catalogue.json", &error);
    if (!entries) Fail(error);
    std::vector<ShippedLevel> shipped;
    for (const levels::CatalogueEntry& entry : *entries) {
        ShippedLevel level{entry.name, entry.scene, folder / entry.image, entry.width * entry.height, {}, {}, {}};
        const auto text = eng::files::ReadText(folder / entry.solution);
        auto script = text ? sim::ParseScript(*text, &error) : std::nullopt;
        // An unread file never reaches ParseScript, so error holds nothing about it and the
        // message is given here.
        if (!script) Fail((folder / entry.solution).string() + ": " + (text ? error : "cannot be read"));
        std::istringstream tokens(*text);
        // Line breaks become single spaces, and one-character tokens count as swipes: "U", a new
        // line, then "wait:7 L" gives the script "U wait:7 L" and the swipes "U L".
        for (std::string token; tokens >> token;) {
            level.script += (level.script.empty() ? "" : " ") + token;
            if (token.size() == 1) level.swipes += (level.swipes.empty() ? "" : " ") + token;
        }
        level.solution = std::move(*script);
        shipped.push_back(std::move(level));
    }
    return shipped;
}

} // namespace

std::filesystem::path ContentDir() { return std::filesystem::path(MUD_SOURCE_DIR) / "content"; }

const std::vector<ShippedLevel>& ShippedLevels() {
    static const std::vector<ShippedLevel> levels = ReadLevels();
    return levels;
}

} // namespace bench
