#pragma once
// The house's include rules, read off a source tree: which folder may include which, and no cycles.
// The engine knows nothing of the game, the tools or its backends; a backend knows no other backend;
// the game touches no backend, no window library and no tool; game folders stand in layers.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layering {

// One file's includes, as written: quoted ones are paths under src/, angled ones system headers.
struct SourceFile {
    std::string path; // relative to the tree's root, e.g. "src/game/ui/UIManager.cpp"
    std::vector<std::string> quoted;
    std::vector<std::string> angled;
};

// Every .h and .cpp under src/ and app/ of the tree.
std::vector<SourceFile> ReadTree(const std::filesystem::path& root);

// The game's folders, bottom first: each may include only those before it.
const std::vector<std::string>& GameLayers();

// One line per broken rule, naming the file, the include and the rule; empty when all hold.
std::vector<std::string> BrokenRules(const std::vector<SourceFile>& files);

} // namespace layering
