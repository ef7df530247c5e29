#pragma once
// content/levels/catalogue.json: every shipped level with what must stay true of it, so that a
// changed level cannot slip in unnoticed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct CatalogueEntry {
    std::string name;  // "1A"
    std::string scene; // "FasesOficiais - 1A"
    std::string image; // file in the levels folder
    uint64_t fingerprint = 0;
    int width = 0;
    int height = 0;
    int squares = 0;
    int coins = 0;
    int minSwipes = 0;
    bool allowDeadEnds = false;
    std::string solution; // file in the levels folder holding the golden swipe script
    int margin = 0;       // swipes the golden script may take beyond the minimum
    // How the simulator's run of the golden script ends (see tools/sim/StateHash.h); absent until
    // `mudslide-levels record` has played it.
    std::optional<uint64_t> stateHash;

    // The script that wins the level in hard mode, beside the golden one ("11B.hard.solution"):
    // every level with objects of hard mode only has one.
    std::string HardSolution() const;
};

class Catalogue {
public:
    [[nodiscard]]
    static std::optional<std::vector<CatalogueEntry>> Parse(const std::string& text, std::string* error = nullptr);
    static std::string Format(const std::vector<CatalogueEntry>& entries);
    [[nodiscard]]
    static std::optional<std::vector<CatalogueEntry>> Read(const std::filesystem::path& file, std::string* error = nullptr);
    [[nodiscard]]
    static bool Write(const std::filesystem::path& file, const std::vector<CatalogueEntry>& entries,
                      std::string* error = nullptr);
};

} // namespace levels
