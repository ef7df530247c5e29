/*
 * Installs itself as the newest log sink on construction and gathers copies of the lines it
 * receives until destruction removes it.
 */
#include "engine/device/LogCapture.h"

#include <algorithm>

namespace eng {

LogCapture::LogCapture() { Log::InstallSink(this); }

LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Receive(const LogLine& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    // Returns a copy, so the caller can walk it while other threads go on logging.
    return lines;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

} // namespace eng
