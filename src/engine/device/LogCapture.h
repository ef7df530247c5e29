#pragma once
// Collects log lines instead of printing them, for as long as it lives. Tests use it to check
// what was reported.
#include "engine/device/Log.h"

#include <mutex>
#include <vector>

namespace eng {

class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Receive(const LogLine& line) override;
    std::vector<LogLine> Lines() const;
    // True when a line of this level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

} // namespace eng
