#pragma once
// --verbose, the same on every program: the developers' debug lines go to the console too.
#include <CLI/CLI.hpp>

#include "engine/device/Log.h"

inline void AddVerboseFlag(CLI::App& app) {
    app.add_flag_callback(
        "--verbose", [] { eng::Log::SetStderrLevel(eng::LogLevel::Debug); },
        "Also print the debug lines (saves, language, shop button and the like)");
}
