/*
 * Reads, replaces, deletes and sets aside whole files with POSIX calls, giving a false or empty
 * result and an optional reason on failure. A write goes to a hidden temporary beside the target,
 * is synced and closed, and then takes the target's name by a rename. The temporary's name carries
 * the writer's process id, which SweepTemporaries parses back to tell leftovers from writes still
 * under way. SetAside tries numbered names in turn and relies on errno to tell a taken name from a
 * real failure.
 */
#include "engine/io/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::files {
namespace {

// The result is false in every case, so a caller can report and return in one statement; error may
// be null.
bool Fail(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
    return false;
}

bool Fail(std::string* error, const std::string& what, const std::filesystem::path& file, int code) {
    return Fail(error, what + " " + file.string() + ": " + std::strerror(code));
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Close reports the last write errors that some file systems defer until then.
    int Close() {
        const int result = ::close(fd);
        // Forgetting the number keeps the destructor from closing it again, when it may already
        // belong to a file opened by another thread.
        fd = -1;
        return result;
    }

private:
    int fd;
};

template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& file, std::string* error) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        Fail(error, "cannot open", file, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        Fail(error, "cannot inspect", file, errno);
        return std::nullopt;
    }
    // Opening a directory for reading succeeds, so the kind has to be checked on the open
    // descriptor.
    if (!S_ISREG(info.st_mode)) {
        Fail(error, file.string() + " is not a regular file");
        return std::nullopt;
    }
    Container data;
    // The size is only a hint for the allocation. The loop runs until read returns 0, so a file
    // that grows or shrinks meanwhile is still read to its actual end.
    data.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Fail(error, "cannot read", file, errno);
            return std::nullopt;
        }
        if (count == 0) {
            return data;
        }
        data.insert(data.end(), buffer, buffer + count);
    }
}

// One write may take only part of the data: if 4 of 10 bytes are taken, the next turn offers the
// other 6. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        data.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

constexpr std::string_view TempMarker = ".tmp.";

// A name no other writer in this or another process uses at the same moment:
// ".<file>.tmp.<process id>.<count>".
std::filesystem::path TempPathFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + file.filename().string() + std::string(TempMarker) + std::to_string(::getpid()) +
                             "." + std::to_string(counter.fetch_add(1));
    // It has to lie in the target's directory because rename cannot cross file systems.
    return file.parent_path() / name;
}

// The process that wrote a temporary file, from its name; 0 when the name is not one of ours.
pid_t WriterOf(const std::string& name) {
    // Searched from the end, as the file's own name may contain the marker too.
    // ".save.json.tmp.812.3" leaves "812.3", so the writer is 812.
    const size_t marker = name.rfind(TempMarker);
    if (name.empty() || name[0] != '.' || marker == std::string::npos) {
        return 0;
    }
    const std::string_view rest = std::string_view(name).substr(marker + TempMarker.size());
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
        return 0;
    }
    long pid = 0;
    for (const char c : rest.substr(0, dot)) {
        if (c < '0' || c > '9' || pid > 1'000'000'000) {
            return 0;
        }
        pid = pid * 10 + (c - '0');
    }
    for (const char c : rest.substr(dot + 1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but belongs
// to another user.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::filesystem::path SetAsideName(const std::filesystem::path& file, int number) {
    return file.string() + ".corrupt" + (number == 1 ? "" : "." + std::to_string(number));
}

// Renames unless the new name is taken. File systems without the atomic test (some network ones)
// get a look first, which is enough for the one game writing there.
bool RenameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // EINVAL means that the file system does not know the flag, ENOSYS that the kernel lacks the
    // call. Other errors, EEXIST among them, go to the caller through errno.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        // Set by hand so that SetAside goes on to the next number, just as after the atomic test.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// So that the rename itself survives a power cut; a failure here cannot undo the replace.
void SyncDirectory(const std::filesystem::path& dir) {
    // An empty path comes from a bare file name, which lies in the working directory.
    FileDescriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

} // namespace

std::optional<std::string> ReadText(const std::filesystem::path& file, std::string* error) {
    return ReadWhole<std::string>(file, error);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, std::string* error) {
    return ReadWhole<std::vector<uint8_t>>(file, error);
}

// The order matters: the data must be on disk before the rename, or a power cut could leave the
// target's name on an empty or partial file.
bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
    const std::filesystem::path temp = TempPathFor(file);
    // O_EXCL makes a leftover of the same name an error instead of writing into it.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
        return Fail(error, "cannot create", temp, errno);
    }
    const auto abandon = [&](const char* what, const std::filesystem::path& subject) {
        // Saved first, because unlink may overwrite errno.
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, what, subject, code);
    };
    if (!WriteAll(fd.Get(), data)) {
        return abandon("cannot write", temp);
    }
    if (::fsync(fd.Get()) != 0) {
        return abandon("cannot sync", temp);
    }
    if (fd.Close() != 0) {
        return abandon("cannot close", temp);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        return abandon("cannot replace", file);
    }
    SyncDirectory(file.parent_path());
    return true;
}

int SweepTemporaries(const std::filesystem::path& dir) {
    int removed = 0;
    std::error_code code;
    // With the error code given, a directory that cannot be opened yields no entries, and the
    // result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(dir, code)) {
        const pid_t writer = WriterOf(entry.path().filename().string());
        std::error_code kind;
        // The test for a positive writer must come before Running, since kill with 0 addresses the
        // caller's whole process group. This process counts as running, so its own temporaries
        // stay.
        if (writer > 0 && entry.is_regular_file(kind) && !Running(writer) && ::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

bool Exists(const std::filesystem::path& file) {
    // Taking the error code turns a failed lookup, such as a forbidden parent directory, into
    // false instead of an exception.
    std::error_code code;
    return std::filesystem::is_regular_file(file, code);
}

bool Delete(const std::filesystem::path& file, std::string* error) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    return Fail(error, "cannot delete", file, errno);
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string* error) {
    constexpr int MostCopies = 10000;
    // With "a.corrupt" and "a.corrupt.2" present, the first two tries fail with EEXIST and the
    // third gives "a.corrupt.3".
    for (int number = 1; number <= MostCopies; ++number) {
        const std::filesystem::path copy = SetAsideName(file, number);
        if (RenameUnlessTaken(file, copy)) {
            SyncDirectory(file.parent_path());
            return copy;
        }
        // Another number would not cure any other error, so the search ends here.
        if (errno != EEXIST) {
            Fail(error, "cannot move aside", file, errno);
            return std::nullopt;
        }
    }
    Fail(error, file.string() + " has " + std::to_string(MostCopies) + " copies set aside already");
    return std::nullopt;
}

} // namespace eng::files
