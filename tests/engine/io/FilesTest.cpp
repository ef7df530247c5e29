/*
 * Exercises the file helpers on real directories: atomic writing, reading, deleting, setting a
 * file aside and sweeping up leftover temporaries. Much of it compares the directory's contents
 * before and after, since a failed write must leave the old file whole and no temporary behind.
 * Failures come back as a false result with the reason in an optional error string. The sweep
 * relies on the writer's process id being part of a temporary's name.
 */
#include "engine/io/Files.h"
#include "engine/io/TempDir.h"

#include <atomic>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

namespace {

using eng::files::WriteAtomic;
using test::TempDir;

TEST(Files, WriteAtomicReplacesTheWholeContent) {
    TempDir dir;
    const auto file = dir / "save.json";
    // The explicit length keeps the zero byte and what follows it; built from the bare literal,
    // the string would end after "a".
    const std::string binary("a\0b\xff\n", 5);
    // The longer content goes first, so that a write that merely overwrote the start would leave a
    // tail of x behind.
    ASSERT_TRUE(WriteAtomic(file, std::string(10000, 'x')));
    ASSERT_TRUE(WriteAtomic(file, binary));
    EXPECT_EQ(eng::files::ReadText(file), binary);
    EXPECT_EQ(eng::files::ReadBytes(file), (std::vector<uint8_t>{'a', 0, 'b', 0xff, '\n'}));
    EXPECT_EQ(dir.Snapshot().size(), 1u) << "no temporary file may stay behind";
}

// Limits the size of any file this process writes, so that a write fails part-way through (the
// one way to make a write fail that holds for root too).
class FileSizeLimit {
public:
    // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft one
    // again without special rights.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // By default this signal ends the process. Ignored, it lets the write return an error that
        // the code under test can handle.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit goes back before the handler does, so the low limit is never in force with the
    // default signal action.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

struct FailedWriteCase {
    const char* name;
    // Prepares the directory and returns the path to write to.
    std::function<std::filesystem::path(const TempDir&)> prepare;
    // Cases that leave this out fail because of their path alone.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// In the first case 1024 bytes fit of the 100000 the test writes, so the failure comes after part
// of the content is on disk. The others fail because the target's parent is unusable or the target
// cannot be replaced by a file.
const FailedWriteCase FailedWriteCases[] = {
    {"WriteFailsPartWay",
     [](const TempDir& dir) {
         TempDir::WriteFile(dir / "save.json", "the old save, whole");
         return dir / "save.json";
     },
     1024},
    {"ParentIsARegularFile",
     [](const TempDir& dir) {
         TempDir::WriteFile(dir / "notADirectory", "plain file");
         return dir / "notADirectory" / "save.json";
     }},
    {"ParentIsMissing", [](const TempDir& dir) { return dir / "gone" / "save.json"; }},
    {"TargetIsANonEmptyDirectory",
     [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "save.json");
         TempDir::WriteFile(dir / "save.json" / "inside", "kept");
         return dir / "save.json";
     }},
};

// GoogleTest finds this function by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const FailedWriteCase& failedWrite, std::ostream* out) { *out << failedWrite.name; }

class FailedWrite : public testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWrite, ChangesNothingOnDiskAndSaysWhy) {
    TempDir dir;
    const auto target = GetParam().prepare(dir);
    // Taken after the preparation, so the old save and the other prepared entries are part of what
    // must survive.
    const auto before = dir.Snapshot();
    std::string error;
    bool written = false;
    {
        // The limit covers every file this process writes, including redirected test output, so
        // its scope ends before the checks report anything.
        FileSizeLimit limit(GetParam().fileSizeLimit);
        written = WriteAtomic(target, std::string(100000, 'n'), &error);
    }
    EXPECT_FALSE(written);
    // The message has to contain the path of the test's directory, not just a general reason.
    EXPECT_NE(error.find(dir.Path().string()), std::string::npos) << error;
    EXPECT_EQ(dir.Snapshot(), before) << "the old content stays whole and no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, testing::ValuesIn(FailedWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Files, ConcurrentWritersEachReplaceTheFileWhole) {
    TempDir dir;
    const auto file = dir / "shared.json";
    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    // Eight writers, a to h, replace the same file 50 times each, 400 times in all.
    for (char letter = 'a'; letter < 'i'; ++letter) {
        // The letter is captured by value because the loop goes on changing it; the file and the
        // atomic counter are shared by reference.
        writers.emplace_back([&, letter] {
            for (int round = 0; round < 50; ++round) {
                failures += WriteAtomic(file, std::string(4096, letter)) ? 0 : 1;
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(failures, 0);
    const std::string content = TempDir::ReadFile(file);
    ASSERT_EQ(content.size(), 4096u);
    // Whichever writer came last may win, so the first byte picks the letter. A second letter
    // anywhere would mean that two writes had mixed.
    EXPECT_EQ(content, std::string(4096, content[0]));
    EXPECT_EQ(dir.Snapshot().size(), 1u);
}

TEST(Files, ReadingWhatIsNotAFileFailsWithTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    for (const auto& path : {dir / "missing.json", dir / "folder"}) {
        std::string error;
        EXPECT_FALSE(eng::files::ReadText(path, &error));
        EXPECT_FALSE(eng::files::ReadBytes(path));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        // The folder does exist on disk, but Exists answers for files, so it is false for both
        // paths.
        EXPECT_FALSE(eng::files::Exists(path));
    }
}

TEST(Files, DeleteLeavesNoFileAndReportsWhatItCannotRemove) {
    TempDir dir;
    TempDir::WriteFile(dir / "marker.data", "x");
    EXPECT_TRUE(eng::files::Exists(dir / "marker.data"));
    EXPECT_TRUE(eng::files::Delete(dir / "marker.data"));
    EXPECT_FALSE(eng::files::Exists(dir / "marker.data"));
    EXPECT_TRUE(eng::files::Delete(dir / "marker.data")) << "a file that is already gone is no failure";

    std::filesystem::create_directory(dir / "folder");
    std::string error;
    // The folder is empty, so a plain filesystem remove would have deleted it; Delete must refuse
    // directories.
    EXPECT_FALSE(eng::files::Delete(dir / "folder", &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_FALSE(error.empty());
}

TEST(Files, SetAsideNumbersItsCopiesAndNeverReplacesOne) {
    TempDir dir;
    const auto file = dir / "save.json";
    std::filesystem::create_directory(dir / "save.json.corrupt.3"); // whatever stands there stays
    // The first copy has no number and the second gets 2. The directory already holds 3, so the
    // third copy moves on to 4.
    const struct {
        const char* content;
        const char* copy;
    } cases[] = {{"first", "save.json.corrupt"}, {"second", "save.json.corrupt.2"}, {"third", "save.json.corrupt.4"}};
    for (const auto& c : cases) {
        TempDir::WriteFile(file, c.content);
        // The file is moved, not copied, so each round has to write it again.
        EXPECT_EQ(eng::files::SetAside(file), dir / c.copy) << c.content;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.content;
    }
    // Read back after the last move, so that a later copy replacing an earlier one would be
    // noticed.
    for (const auto& c : cases) EXPECT_EQ(TempDir::ReadFile(dir / c.copy), c.content);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "save.json.corrupt.3"));

    std::string error;
    EXPECT_FALSE(eng::files::SetAside(file, &error)) << "nothing left to move";
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

// A process id that was in use a moment ago and is free now.
pid_t EndedProcess() {
    // The child leaves through _exit so that it does not flush buffers or run exit handlers
    // inherited from the test. The parent must wait for it: until then the ended child still
    // occupies its process id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(Files, SweepRemovesOnlyTheTemporariesOfEndedWriters) {
    TempDir dir;
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    // A temporary's name is a dot, the target's name, ".tmp.", the writer's process id and a
    // count. This one differs from the first hidden name below in its process id, which belongs to
    // no running process.
    const std::string left = ".save.json.tmp." + ended + ".0";
    const std::vector<std::string> kept = {
        "save.json",
        ".save.json.tmp." + running + ".3",  // still being written
        "save.json.tmp." + ended + ".0",     // not a hidden temporary of ours
        ".save.json.tmp." + ended + "x.0",   // no process id
        ".save.json.tmp." + ended,           // no count
        ".notes.tmp.",
    };
    TempDir::WriteFile(dir / left, "half a save");
    for (const std::string& name : kept) TempDir::WriteFile(dir / name, "x");
    // The name matches in full and its writer has ended, so being a directory is the one thing
    // that spares it.
    std::filesystem::create_directory(dir / (".prefs.json.tmp." + ended + ".1"));

    // The result is the number of files removed.
    EXPECT_EQ(eng::files::SweepTemporaries(dir.Path()), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / left));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / (".prefs.json.tmp." + ended + ".1"))) << "only files go";
    // A missing directory means nothing to sweep, not a failure.
    EXPECT_EQ(eng::files::SweepTemporaries(dir / "missing"), 0);
}

} // namespace
