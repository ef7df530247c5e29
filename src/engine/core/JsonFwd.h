#pragma once
// The JSON value type, declared only: headers that pass values through (field readers, load
// contexts) stay light, and only the files that look inside a value include engine/core/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace eng {
using Json = nlohmann::json;
}
