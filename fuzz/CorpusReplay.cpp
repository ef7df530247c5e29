// Replays saved fuzz inputs through their target without libFuzzer, so that the normal and the
// sanitizer builds keep every input that once broke something as a regression test:
//   mud_fuzz_replay TARGET FILE|FOLDER...
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// Folders are searched at every depth, and the result is sorted because directory iteration has no
// set order. A path that is neither a folder nor a regular file gives an empty list, which main
// refuses.
std::vector<fs::path> InputsUnder(const fs::path& path) {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (fs::is_regular_file(path)) {
        files.push_back(path);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET FILE|FOLDER...\n", argv[0]);
        return 2;
    }
    const auto* target = std::find_if(std::begin(fuzz::Targets), std::end(fuzz::Targets),
                                      [&](const fuzz::NamedTarget& t) { return std::strcmp(t.name, argv[1]) == 0; });
    if (target == std::end(fuzz::Targets)) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", argv[1]);
        return 2;
    }
    size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        const std::vector<fs::path> files = InputsUnder(argv[i]);
        // A mistyped path or empty folder ends with status 2 rather than passing as a replay of
        // nothing. Inputs from earlier arguments have already run by then.
        if (files.empty()) {
            std::fprintf(stderr, "no inputs in \"%s\"\n", argv[i]);
            return 2;
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Printed before the target runs, so that after an abort the last path shown is the
            // input that caused it.
            std::fprintf(stderr, "%s\n", file.string().c_str());
            // The return value is not looked at: a broken promise aborts inside Require, so
            // reaching the final count means that none was found.
            target->run(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("%s: %zu inputs replayed\n", target->name, replayed);
    return 0;
}
