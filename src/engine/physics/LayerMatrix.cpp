/*
 * Holds the layer pairs that do not meet and reads them from content. Loading sends each checked
 * pair through the same Ignore that game code uses, so both keep the table symmetric.
 */
#include "engine/physics/LayerMatrix.h"

#include <stdexcept>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/LayerMask.h"

namespace eng {

namespace {
// Guards the row index and the shift; unlike Meets, its callers throw for a bad layer.
void CheckLayers(int a, int b) {
    if (!LayerMask::IsLayer(a) || !LayerMask::IsLayer(b))
        throw std::out_of_range("no physics layer pair " + std::to_string(a) + ", " + std::to_string(b));
}
} // namespace

bool LayerMatrix::Ignored(int a, int b) const {
    CheckLayers(a, b);
    return !Meets(a, b);
}

void LayerMatrix::Ignore(int a, int b, bool ignore) {
    CheckLayers(a, b);
    // Bit b of row a and bit a of row b change together, so Meets can read a single row whatever
    // the order of its arguments.
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? row | 1u << bit : row & ~(1u << bit); };
    set(ignored_[static_cast<size_t>(a)], b);
    set(ignored_[static_cast<size_t>(b)], a);
}

LayerMatrix LayerMatrix::Load(const std::filesystem::path& file) {
    LayerMatrix matrix;
    if (!std::filesystem::exists(file)) return matrix;
    const Json content = ReadJsonFile(file);
    const std::string name = file.string();
    if (!content.is_object()) throw LoadError(name, "", "", "expected {\"ignore\": [[layer, layer], ...]}");
    // Comes before the check for a missing "ignore", so a misspelt key is an error and not an
    // empty matrix.
    for (auto& [key, value] : content.items())
        if (key != "ignore") throw LoadError(name, "", key, "unknown key");
    if (!content.contains("ignore")) return matrix;
    const Json& pairs = content["ignore"];
    if (!pairs.is_array()) throw LoadError(name, "", "ignore", "expected a list of layer pairs");
    for (const Json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2 || !LayerMask::IsLayer(pair[0]) || !LayerMask::IsLayer(pair[1]))
            throw LoadError(name, "", "ignore", pair.dump() + " is not a pair of layers from 0 to 31");
        matrix.Ignore(pair[0].get<int>(), pair[1].get<int>());
    }
    return matrix;
}

} // namespace eng
