#pragma once
// Whole-file storage. Every write goes to a temporary file in the same directory and is renamed
// over the old one, so a crash or a failed write never leaves a half-written file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::files {

// Nothing (with a reason in error) when the file is missing, not a regular file, or unreadable.
[[nodiscard]] std::optional<std::string> ReadText(const std::filesystem::path& file, std::string* error = nullptr);
[[nodiscard]]
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, std::string* error = nullptr);
// Atomic replace; false (with a reason in error) when the write failed, the old file is then whole.
[[nodiscard]] bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);
// Removes the temporary files of atomic replaces in dir that a process killed mid-write left
// behind (those of processes still running are theirs to finish). The number removed.
int SweepTemporaries(const std::filesystem::path& dir);
// True when a regular file (or a link to one) is there.
bool Exists(const std::filesystem::path& file);
// True when the file is gone afterwards, including when it never existed.
[[nodiscard]] bool Delete(const std::filesystem::path& file, std::string* error = nullptr);
// Moves a file that cannot be used out of the way, to "<file>.corrupt", or "<file>.corrupt.2",
// ".corrupt.3"... when earlier copies are there: a copy kept for rescue is never replaced. The
// copy's path, or nothing (with a reason in error) when the file could not be moved.
[[nodiscard]]
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace eng::files
