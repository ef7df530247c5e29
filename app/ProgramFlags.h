#pragma once
// The flags every program has: --verbose, so the developers' debug lines go to the console too,
// and --version, from the one version number of the build.
#include <CLI/CLI.hpp>

#include <string>

#include "MudVersion.h"
#include "engine/device/Log.h"

inline void AddProgramFlags(CLI::App& app, const std::string& program) {
    app.add_flag_callback(
        "--verbose", [] { eng::Log::SetStderrLevel(eng::LogLevel::Debug); },
        "Also print the debug lines (saves, language, shop button and the like)");
    app.set_version_flag("--version", program + " " + MudVersion, "Print the version and exit");
}
