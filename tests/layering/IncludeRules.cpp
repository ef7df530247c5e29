/*
 * Turns a source tree into a list of complaints about its includes. ReadTree collects each file's
 * include lines; BrokenRules finds the folders on both sides of an include and asks the rule
 * functions, which answer with a reason or an empty string. On the same pass it gathers two
 * graphs, one of files and one of engine folders, and a depth-first walk then looks for cycles in
 * them. Paths use forward slashes throughout.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

namespace layering {
namespace fs = std::filesystem;

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t slash; (slash = path.find('/', begin)) != std::string::npos; begin = slash + 1)
        parts.push_back(path.substr(begin, slash - begin));
    // The last part has no slash behind it and is added even when empty, so there is at least one
    // part and FolderOf may read parts[0].
    parts.push_back(path.substr(begin));
    return parts;
}

// The folder a path under src/ belongs to: "engine/core", "engine/backend/sdl", "game/ui", "tools/sim".
std::string FolderOf(const std::string& pathUnderSrc) {
    const std::vector<std::string> parts = Split(pathUnderSrc);
    // engine/backend/sdl/W.h has four parts and gives engine/backend/sdl; engine/core/A.cpp has
    // three and gives engine/core on the next line.
    if (parts.size() > 3 && parts[0] == "engine" && parts[1] == "backend") return "engine/backend/" + parts[2];
    if (parts.size() >= 3) return parts[0] + "/" + parts[1];
    return parts[0];
}

std::string FolderOfFile(const std::string& path) {
    // Cuts the four characters of src/. Other paths share the folder "app", which none of the
    // predicates below matches, so neither rule function limits it.
    return StartsWith(path, "src/") ? FolderOf(path.substr(4)) : "app";
}

bool IsBackend(const std::string& folder) { return StartsWith(folder, "engine/backend/"); }
bool IsEngine(const std::string& folder) { return StartsWith(folder, "engine/") && !IsBackend(folder); }
bool IsGame(const std::string& folder) { return StartsWith(folder, "game/"); }

int GameLayer(const std::string& folder) {
    const std::vector<std::string>& layers = GameLayers();
    // Callers pass only folders that begin with game/, whose five characters are cut here: game/ui
    // becomes ui, index 4.
    const auto found = std::find(layers.begin(), layers.end(), folder.substr(5));
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

// Why a file of one folder may not include a header of another; empty when it may.
std::string FolderRule(const std::string& from, const std::string& to) {
    // Comes first so that a backend may include its own headers in spite of the check for other
    // backends below.
    if (from == to) return {};
    const bool reachesOut = IsGame(to) || StartsWith(to, "tools/");
    if (IsEngine(from) && (reachesOut || IsBackend(to))) return "the engine includes neither game, tools nor backends";
    if (IsBackend(from) && (reachesOut || IsBackend(to))) return "a backend includes only the engine";
    if (!IsGame(from)) return {};
    if (IsBackend(to) || StartsWith(to, "tools/")) return "the game includes neither backends nor tools";
    for (const std::string* folder : {&from, &to})
        if (IsGame(*folder) && GameLayer(*folder) < 0) return *folder + " is not among the game's layers";
    // Both folders have a layer by now. Without the check above, an unknown one at -1 would count
    // as lying below all the others and be allowed. From game/ui (4) to game/board (5) is refused,
    // the other way is allowed.
    if (IsGame(to) && GameLayer(to) >= GameLayer(from))
        return "a game folder includes only the folders below it (" + from + " is below " + to + ")";
    return {};
}

std::string WindowLibraryRule(const std::string& from, const std::string& header) {
    if (from == "engine/backend/sdl" || !(IsGame(from) || IsEngine(from) || IsBackend(from))) return {};
    for (const char* library : {"SDL", "epoxy/", "GL/"})
        if (StartsWith(header, library)) return "only the window backend touches the window and drawing libraries";
    return {};
}

using Graph = std::map<std::string, std::set<std::string>>;

// The cycles a depth-first walk meets, at least one in every tangle, each as its chain of nodes
// back to where it starts.
std::vector<std::vector<std::string>> Cycles(const Graph& graph) {
    std::vector<std::vector<std::string>> cycles;
    std::set<std::string> done;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        const auto onPath = std::find(path.begin(), path.end(), node);
        if (onPath != path.end()) {
            // Keeps only the loop: with M -> A -> B -> A the path is M, A, B and the cycle starts
            // at A. The node added next closes the chain.
            cycles.emplace_back(onPath, path.end());
            cycles.back().push_back(node);
            return;
        }
        // A finished node has had its edges followed; walking it again would only repeat its
        // cycles.
        if (done.count(node)) return;
        path.push_back(node);
        if (const auto edges = graph.find(node); edges != graph.end())
            for (const std::string& next : edges->second) visit(next);
        path.pop_back();
        done.insert(node);
    };
    for (const auto& [node, edges] : graph) visit(node);
    return cycles;
}

// The header of an include line and whether it is angled ("<...>"); nothing for other lines.
std::optional<std::pair<std::string, bool>> IncludeOf(const std::string& line) {
    // Blanks before and after the # are accepted, while a line commented out with slashes fails on
    // its first character.
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
    const bool angled = line[at] == '<';
    const size_t end = line.find(angled ? '>' : '"', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return std::pair{line.substr(at + 1, end - at - 1), angled};
}

std::string Chain(const std::vector<std::string>& cycle) {
    std::string text;
    for (const std::string& node : cycle) text += (text.empty() ? "" : " -> ") + node;
    return text;
}

} // namespace

const std::vector<std::string>& GameLayers() {
    // The order is the rule: GameLayer takes a folder's position here as its height, so moving a
    // name changes what it may include.
    static const std::vector<std::string> layers = {"data", "publisher", "shop",      "audio",       "ui",
                                                    "board", "mechanics", "hazards", "presentation"};
    return layers;
}

std::vector<SourceFile> ReadTree(const fs::path& root) {
    std::vector<SourceFile> files;
    for (const char* top : {"src", "app"}) {
        if (!fs::exists(root / top)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // generic_string gives forward slashes on every platform, which Split and the lookup
            // of src/ paths count on.
            SourceFile file{fs::relative(entry.path(), root).generic_string(), {}, {}};
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (const auto include = IncludeOf(line))
                    (include->second ? file.angled : file.quoted).push_back(include->first);
            files.push_back(std::move(file));
        }
    }
    // Directory order is unspecified; sorting keeps the complaints in a stable order.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

std::vector<std::string> BrokenRules(const std::vector<SourceFile>& files) {
    std::set<std::string> known;
    // Filled before any include is judged, since a header may come later in the list than the file
    // that includes it.
    for (const SourceFile& file : files) known.insert(file.path);
    std::vector<std::string> broken;
    Graph fileGraph, engineFolders;
    for (const SourceFile& file : files) {
        const std::string from = FolderOfFile(file.path);
        for (const std::string& header : file.angled)
            if (std::string rule = WindowLibraryRule(from, header); !rule.empty())
                broken.push_back(file.path + " includes <" + header + ">: " + rule);
        for (const std::string& header : file.quoted) {
            if (!known.count("src/" + header)) continue; // a system or test header
            const std::string to = FolderOf(header);
            if (std::string rule = FolderRule(from, to); !rule.empty())
                broken.push_back(file.path + " includes \"" + header + "\": " + rule);
            fileGraph[file.path].insert("src/" + header);
            // An edge from a folder to itself would be reported as a cycle. Two folders can
            // include each other with no cycle among their files, so they need a graph of their
            // own.
            if (IsEngine(from) && IsEngine(to) && from != to) engineFolders[from].insert(to);
        }
    }
    for (const std::vector<std::string>& cycle : Cycles(fileGraph)) broken.push_back("include cycle: " + Chain(cycle));
    for (const std::vector<std::string>& cycle : Cycles(engineFolders))
        broken.push_back("engine folders include each other: " + Chain(cycle));
    return broken;
}

} // namespace layering
