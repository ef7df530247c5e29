/*
 * Follows log lines to the places that can hear them: stderr, filtered by a level; a LogCapture,
 * which takes lines away from stderr while it lives; and observers, which listen beside either.
 * Captures nest, and the newest one alone receives the line. The stderr level and the chain of
 * captures are shared by the whole process, so tests restore the level and let scopes end the
 * captures.
 */
#include "engine/device/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using eng::Log;
using eng::LogCapture;
using eng::LogLevel;
using eng::LogLine;

// The debug line comes in parts, joined only where it is shown.
void WriteOneOfEach() {
    // The three parts have three string types and arrive as one text: "d", "e" and "bug" become
    // "debug".
    Log::Debug("d", std::string("e"), std::string_view("bug"));
    Log::Info("Estou salvando em: /data/save.json");
    Log::Warning("w");
    Log::Error("e");
}

// Debug lines stay off the console unless asked for; the other levels always show.
TEST(Log, StderrShowsTheLinesFromItsLevelUpWithTheirLevel) {
    const struct {
        LogLevel lowest;
        const char* shown;
    } cases[] = {
        {LogLevel::Info, "[info] Estou salvando em: /data/save.json\n[warning] w\n[error] e\n"},
        {LogLevel::Debug, "[debug] debug\n[info] Estou salvando em: /data/save.json\n[warning] w\n[error] e\n"},
        {LogLevel::Error, "[error] e\n"},
    };
    for (const auto& c : cases) {
        // The level is inclusive: with Warning as the lowest, warnings and errors would show,
        // while Info still hides the debug line.
        Log::SetStderrLevel(c.lowest);
        testing::internal::CaptureStderr();
        WriteOneOfEach();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown);
    }
    // Later tests expect info lines on stderr, so the level must not stay at Error, where the last
    // case left it.
    Log::SetStderrLevel(LogLevel::Info);
}

TEST(Log, ACaptureHearsDebugLinesThatStderrLeavesOut) {
    // At this level stderr would drop both the debug and the info line, yet the capture must hold
    // all four: the level filters stderr, not captures.
    Log::SetStderrLevel(LogLevel::Warning);
    LogCapture capture;
    WriteOneOfEach();
    Log::SetStderrLevel(LogLevel::Info);
    EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "debug"},
                                                     {LogLevel::Info, "Estou salvando em: /data/save.json"},
                                                     {LogLevel::Warning, "w"},
                                                     {LogLevel::Error, "e"}}));
}

TEST(Log, TheNewestCaptureHearsInsteadOfStderr) {
    // Starts before the captures exist, so that a line leaking past them would show up in the
    // final comparison.
    testing::internal::CaptureStderr();
    {
        LogCapture outer;
        Log::Info("one");
        {
            // While this scope lasts, "two" goes to inner and not to outer. Once it ends, outer
            // hears again, which is why outer holds "one" and "three".
            LogCapture inner;
            Log::Warning("two");
            EXPECT_EQ(inner.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "two"}}));
            EXPECT_TRUE(inner.Contains(LogLevel::Warning, "tw"));
            EXPECT_FALSE(inner.Contains(LogLevel::Error, "tw"));
        }
        Log::Error("three");
        EXPECT_EQ(outer.Lines(), (std::vector<LogLine>{{LogLevel::Info, "one"}, {LogLevel::Error, "three"}}));
    }
    // Both captures are gone here, so the line falls back to stderr.
    Log::Info("four");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] four\n");
}

// Keeps what it hears, like a capture, but as an observer.
class Observer : public eng::LogSink {
public:
    // The log is handed a bare pointer to this object, so the destructor withdraws it while the
    // lines vector still exists.
    Observer() { Log::AddObserver(this); }
    ~Observer() override { Log::RemoveObserver(this); }
    void Receive(const LogLine& line) override { lines.push_back(line); }
    std::vector<LogLine> lines;
};

TEST(Log, AnObserverHearsEveryLineAndTakesNoneFromTheCaptureOrTheConsole) {
    testing::internal::CaptureStderr();
    Observer observer;
    Log::Error("to the console");
    {
        LogCapture capture;
        Log::Debug("to the capture");
        EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "to the capture"}}));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] to the console\n");
    EXPECT_EQ(observer.lines,
              (std::vector<LogLine>{{LogLevel::Error, "to the console"}, {LogLevel::Debug, "to the capture"}}));
}

TEST(Log, LinesFromManyThreadsAreAllKept) {
    // A capture made on this thread also hears the other threads, so it has to outlive them.
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                Log::Info("thread " + std::to_string(t));
            }
        });
    }
    for (auto& thread : threads) {
        // Joining first makes the count final: 8 threads times 500 lines is 4000, and a lost line
        // would lower it.
        thread.join();
    }
    EXPECT_EQ(capture.Lines().size(), 8u * 500u);
}

} // namespace
