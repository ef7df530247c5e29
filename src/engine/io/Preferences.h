#pragma once
// Integer preferences under string keys, kept in one JSON file (prefs.json in the data directory).
// Changes live in memory until Save; a store that is closed with unsaved changes saves them.
// Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    // Reads the file when it is there. A file that cannot be read or is not an object of integers
    // is moved aside to "<file>.corrupt" (numbered after the first, see files::SetAside; logged),
    // and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The store of the current data directory; when the directory changes, the old store is saved
    // and the new directory's file is read.
    static Preferences& Stored();

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes unsaved changes through the atomic replace; false (with error, also logged) on failure.
    [[nodiscard]] bool Save(std::string* error = nullptr);

    const std::filesystem::path& File() const { return file; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path file;
    std::map<std::string, int, std::less<>> values;
    bool unsaved = false;
};

} // namespace eng
