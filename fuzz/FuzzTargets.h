#pragma once
// The fuzz targets: each takes one input of arbitrary bytes, as a file of that kind would hold
// them, and aborts when the code under it breaks a rule it promises (a crash, a hang and the
// sanitizers' findings are caught by the runner itself). The same functions run under libFuzzer
// (fuzz/LibFuzzerEntry.cpp) and over their saved corpora in the tests (fuzz/CorpusReplay.cpp).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/sim/LevelSim.h"

namespace fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

int GameData(const uint8_t* data, size_t size);
int Preferences(const uint8_t* data, size_t size);
int LevelImage(const uint8_t* data, size_t size);
int Scene(const uint8_t* data, size_t size);
int AnimationClip(const uint8_t* data, size_t size);
int SoundRecipe(const uint8_t* data, size_t size);
int SimScript(const uint8_t* data, size_t size);

struct NamedTarget {
    const char* name; // the corpus folder's name under fuzz/corpus
    Target run;
};

inline constexpr NamedTarget Targets[] = {
    {"game_data", GameData},       {"preferences", Preferences},     {"level_image", LevelImage},
    {"scene", Scene},              {"animation_clip", AnimationClip}, {"sound_recipe", SoundRecipe},
    {"sim_script", SimScript},
};

// A folder of this process for the files the targets write, removed at exit.
const std::filesystem::path& Scratch();
// Writes the input to a file in the scratch folder and returns its path.
std::filesystem::path WriteInput(std::string_view name, const uint8_t* data, size_t size);
// The shipped content the targets read their templates and bases from.
const std::filesystem::path& ShippedContent();
// Keeps the log off the console: a fuzzer feeds millions of inputs that are meant to be refused.
void Quiet();
// Plays a few swipes of the level or scene the options name (their data folder is the scratch
// folder's): a level that cannot be built or played must say why, and paint no more squares than
// its board has.
void PlayBriefly(sim::SimOptions options);
// Stops the run with a message when a promise fails; the fuzzer saves the input.
void Require(bool holds, const char* what);

} // namespace fuzz
