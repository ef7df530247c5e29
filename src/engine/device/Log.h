#pragma once
// Diagnostic lines with a level. Lines go to stderr as "[level] text" unless a capture is installed
// (see LogCapture); debug lines only when asked for, as they come by the dozen on every scene.
// Safe to call from any thread.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

// Receives every line while installed; installed sinks form a stack and only the newest hears.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Receive(const LogLine& line) = 0;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text) { Write(level, {text}); }
    // The line is the parts joined, and is only made when a capture, an observer or stderr takes
    // it: a debug line in the middle of play costs nothing when nobody reads it.
    static void Write(LogLevel level, std::initializer_list<std::string_view> parts);
    template <class... Parts>
    static void Debug(const Parts&... parts) {
        Write(LogLevel::Debug, {std::string_view(parts)...});
    }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // The lowest level that stderr shows; Info until changed. A capture hears every level.
    static void SetStderrLevel(LogLevel lowest);

    static void InstallSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // An observer hears every line as well, whatever sink or console the line goes to: how a
    // program learns that its run logged an error without taking the lines from anyone.
    static void AddObserver(LogSink* observer);
    static void RemoveObserver(LogSink* observer);
};

} // namespace eng
