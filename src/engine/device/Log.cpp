#include "engine/device/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
};

// Never destroyed, so that lines written while the program shuts down still have somewhere to go.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.sinks.empty()) {
        state.sinks.back()->Receive(line);
        return;
    }
    const std::string formatted = Format(line) + "\n";
    std::fwrite(formatted.data(), 1, formatted.size(), stderr);
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "unknown";
}

std::string Log::Format(const LogLine& line) {
    return "[" + std::string(LevelName(line.level)) + "] " + line.text;
}

void Log::InstallSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

} // namespace eng
