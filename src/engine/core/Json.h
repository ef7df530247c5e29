#pragma once
#include <nlohmann/json.hpp>

namespace eng {
using Json = nlohmann::json;
}
