/*
 * Guards JSON entries against unknown keys and builds the key paths that error messages show.
 */
#include "engine/anim/JsonAsset.h"
#include "engine/core/Json.h"

#include <algorithm>

namespace eng {

void CheckKeys(const Json& entry, std::initializer_list<std::string_view> known, LoadContext& ctx) {
    if (!entry.is_object()) ctx.Fail("expected a JSON object");
    const std::string at = ctx.key;
    for (auto& [key, value] : entry.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        // Inside "tracks[2]" an unknown "tme" is reported as "tracks[2].tme"; with no outer key,
        // just as "tme".
        ctx.key = at.empty() ? key : at + "." + key;
        ctx.Fail("unknown key");
    }
}

std::string ItemKey(std::string_view list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

} // namespace eng
