#pragma once
// The error lines logged while it lives: a run that logged one (a save that failed, a piece
// that found no partner) did not go as the level designer meant, whatever else it reports.
#include <string>
#include <vector>

#include "engine/device/Log.h"

namespace sim {

class ErrorTally : public eng::LogSink {
public:
    ErrorTally() { eng::Log::AddObserver(this); }
    ~ErrorTally() override { eng::Log::RemoveObserver(this); }
    ErrorTally(const ErrorTally&) = delete;
    ErrorTally& operator=(const ErrorTally&) = delete;
    void Receive(const eng::LogLine& line) override {
        if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
    }
    std::vector<std::string> errors;
};

} // namespace sim
