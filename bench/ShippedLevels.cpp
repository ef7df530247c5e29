#include "ShippedLevels.h"

#include <cstdio>
#include <cstdlib>

#include "engine/io/Files.h"
#include "tools/levels/Catalogue.h"
#include "tools/levels/Swipe.h"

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
        ShippedLevel level{entry.name, entry.scene, folder / entry.image, entry.width * entry.height, {}, {}};
        const auto text = eng::files::ReadText(folder / entry.solution);
        const auto script = text ? levels::ParseScript(*text, &error) : std::nullopt;
        if (!script) Fail((folder / entry.solution).string() + ": " + (text ? error : "cannot be read"));
        level.script = levels::FormatScript(*script);
        for (levels::Swipe swipe : *script) level.solution.push_back(*eng::SwipeOfLetter(levels::Token(swipe)));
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
