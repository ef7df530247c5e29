/*
 * Folds the end of a run into one 64-bit number, feeding the object tree, the result's counters
 * and scene names, and then the data files to a running hash. The order of the feeding is part of
 * the result, so reordering or adding a value changes the hashes.
 */
#include "tools/sim/StateHash.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "tools/levels/Fingerprint.h"
#include "tools/sim/LevelSim.h"

namespace sim {

namespace {

class Hasher {
public:
    void Add(std::string_view bytes) {
        Add(static_cast<int64_t>(bytes.size())); // so that "ab","c" and "a","bc" differ
        hash_ = levels::FnvAdd(hash_, bytes);
    }
    // Takes the eight bytes as they lie in memory, so the result depends on the machine's byte
    // order.
    void Add(int64_t value) {
        hash_ = levels::FnvAdd(hash_, std::string_view(reinterpret_cast<const char*>(&value), 8));
    }
    // Placements to 1/1024 of a unit: what play decides, without the last bits of the arithmetic.
    void Add(float value) { Add(static_cast<int64_t>(std::llround(static_cast<double>(value) * 1024.0))); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = levels::FnvBasis;
};

void AddObject(Hasher& hasher, const eng::GameObject& object) {
    const eng::Transform& t = object.transform();
    hasher.Add(object.name());
    hasher.Add(static_cast<int64_t>(object.activeSelf()));
    // Local values, so moving a parent does not alter its children's entries. After rounding, 0.5
    // and 0.5001 both go in as 512.
    for (const float v :
         {t.localPosition().x, t.localPosition().y, t.localPosition().z, t.localRotation().w, t.localRotation().x,
          t.localRotation().y, t.localRotation().z, t.localScale().x, t.localScale().y, t.localScale().z})
        hasher.Add(v);
    // The count goes in before the children, so that a child and a sibling of the same name give
    // different hashes.
    hasher.Add(static_cast<int64_t>(t.childCount()));
    for (const eng::Transform* child : t.children()) AddObject(hasher, child->gameObject());
}

// The game-data files by name; a temporary a write left behind is no part of the record.
void AddDataFiles(Hasher& hasher, const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().filename().string().find(".tmp.") == std::string::npos)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps it out of the hash.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        hasher.Add(file.filename().string());
        // A file that cannot be read counts like an empty one.
        hasher.Add(eng::files::ReadText(file).value_or(""));
    }
}

} // namespace

uint64_t StateHash(const eng::Engine& engine, const SimResult& r, const std::filesystem::path& dataDir) {
    Hasher hasher;
    hasher.Add(static_cast<int64_t>(engine.roots().size()));
    for (const eng::GameObject* root : engine.roots()) AddObject(hasher, *root);
    // Widened to 64 bits, so that each counter feeds the same number of bytes whatever its own
    // type.
    for (const int64_t counter : {int64_t{r.won}, int64_t{r.dead}, int64_t{r.painted}, int64_t{r.mud}, int64_t{r.coins},
                                  int64_t{r.diamonds}, int64_t{r.frames}})
        hasher.Add(counter);
    hasher.Add(r.nextScene);
    // No pending change and an empty name hash alike.
    hasher.Add(r.next.value_or(""));
    AddDataFiles(hasher, dataDir);
    return hasher.value();
}

} // namespace sim
