/*
 * Routes each log line under one mutex: first to every observer, then to the newest sink or, with
 * no sink installed, to stderr if its level is high enough. Sinks and observers are held as bare
 * pointers that are not owned here. Each must therefore be removed before it is destroyed.
 */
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
    std::vector<LogSink*> observers;
    LogLevel stderrLevel = LogLevel::Info;
};

// Never destroyed, so that lines written while the program shuts down still have somewhere to go.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

std::string_view LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "unknown";
}

} // namespace

void Log::Write(LogLevel level, std::initializer_list<std::string_view> parts) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // With an observer or sink present the line is built whatever its level, since the stderr
    // threshold does not apply to them.
    if (state.observers.empty() && state.sinks.empty() && level < state.stderrLevel) return;
    LogLine line{level, {}};
    for (std::string_view part : parts) line.text += part;
    // Receivers run with the mutex held, and it is not recursive, so a Receive must not log or add
    // or remove sinks.
    for (LogSink* observer : state.observers) observer->Receive(line);
    if (!state.sinks.empty()) {
        state.sinks.back()->Receive(line);
        return;
    }
    if (level < state.stderrLevel) return;
    const std::string formatted = "[" + std::string(LevelName(level)) + "] " + line.text + "\n";
    std::fwrite(formatted.data(), 1, formatted.size(), stderr);
}

void Log::SetStderrLevel(LogLevel lowest) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrLevel = lowest;
}

void Log::InstallSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Erases by pointer wherever it sits in the stack, so sinks need not be removed in reverse
    // order.
    std::erase(state.sinks, sink);
}

void Log::AddObserver(LogSink* observer) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.observers.push_back(observer);
}

void Log::RemoveObserver(LogSink* observer) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.observers, observer);
}

} // namespace eng
