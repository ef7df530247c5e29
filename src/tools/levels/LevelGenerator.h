#pragma once
// Drafts a level: a walled room whose inner walls are grown as shapes from a seed, changed a shape
// at a time until the solver proves a minimum near the target, with no dead end and no square the
// animal can never paint. The same request always drafts the same board.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace levels {

struct GenerateRequest {
    uint64_t seed = 1;
    int width = 9; // the whole image, outer walls included
    int height = 9;
    int targetSwipes = 8;
    int band = 2; // the minimum may miss the target by this many swipes either way
    bool portals = false;
};

struct GeneratedLevel {
    std::string drawing; // a text drawing, ready for `compile`
    int minimum = 0;
    std::string script; // one shortest win
};

struct GenerateOutcome {
    std::optional<GeneratedLevel> level;
    std::string failure; // why nothing was drafted, when level is empty
};

class LevelGenerator {
public:
    static constexpr int MinSide = 5;
    static constexpr int MaxSide = 32;

    // Reads a comma-separated list of mechanics into the request; only the ones the solver models
    // are accepted.
    [[nodiscard]] static bool SetMechanics(std::string_view list, GenerateRequest& request, std::string* error);
    static GenerateOutcome Generate(const GenerateRequest& request);
};

} // namespace levels
