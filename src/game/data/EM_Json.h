#pragma once
// The game-data file: the record as indented JSON text, one key per line, in field order.
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/Valores.h"

namespace data {

class EM_Json {
public:
    // path + ".json"
    static std::filesystem::path FileOf(const std::filesystem::path& path);
    // Replaces the file whole; false (with the reason in error) when the write failed, and the
    // earlier file is then untouched.
    static bool SaveFromJson(const Valores& data, const std::filesystem::path& path, std::string* error = nullptr);
    // Stores in dataOut a fresh record filled from the file. A missing key keeps its fresh value,
    // and so does a key of the wrong kind: skipped gets one line per such key, naming it. A file
    // that cannot be read or is not one JSON object leaves dataOut as it was and returns false with
    // the reason in error.
    static bool LoadFromJson(const std::filesystem::path& path, Valores& dataOut, std::string* error = nullptr,
                             std::vector<std::string>* skipped = nullptr);
};

} // namespace data
