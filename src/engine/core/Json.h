#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/JsonFwd.h"
