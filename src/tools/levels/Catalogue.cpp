/*
 * Converts the level catalogue between JSON text and a list of entries, in both directions. Read
 * loads a file and passes its text to Parse, which has each array element checked field by field
 * by an EntryReader. Parsing is all or nothing: the first bad field or repeated name rejects the
 * whole catalogue. Write stores what Format produces, and Format uses the same keys that ReadEntry
 * asks for, so a field added to one must be added to the other.
 */
#include "tools/levels/Catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "tools/levels/Fingerprint.h"

namespace levels {

namespace {

using Json = nlohmann::ordered_json;

// Reads typed fields from one JSON object. Each getter writes its value only when the field is
// valid, and otherwise records the problem and returns false, so calls can be chained with &&.
class EntryReader {
public:
    EntryReader(const Json& json, std::string where) : json(json), where(std::move(where)) {}

    bool Text(const char* key, std::string& value) {
        // The checks must stay in this order: indexing a const JSON object with a key it lacks is
        // not allowed, so contains has to come before json[key].
        const Json* field = Field(key, json.is_object() && json.contains(key) && json[key].is_string(), "a string");
        if (field) value = field->get<std::string>();
        return field != nullptr;
    }
    bool FileName(const char* key, std::string& value) {
        if (!Text(key, value)) return false;
        // Separators and the two dot names are refused so that the name cannot lead out of the
        // levels folder.
        if (value.empty() || value.find_first_of("/\\") != std::string::npos || value == "." || value == "..") {
            return Problem(std::string(key) + " must be a plain file name in the levels folder");
        }
        return true;
    }
    bool Count(const char* key, int& value) {
        // The range is tested as a 64-bit number before the value is narrowed to int, so a huge
        // number is refused and not wrapped. A value written as 5.0 is a floating-point number in
        // JSON terms and is refused too.
        const Json* field = Field(key, json.is_object() && json.contains(key) && json[key].is_number_integer() &&
                                           json[key].get<int64_t>() >= 0 && json[key].get<int64_t>() <= 1'000'000,
                                  "a whole number from 0");
        if (field) value = field->get<int>();
        return field != nullptr;
    }
    bool Flag(const char* key, bool& value) {
        const Json* field = Field(key, json.is_object() && json.contains(key) && json[key].is_boolean(), "true or false");
        if (field) value = field->get<bool>();
        return field != nullptr;
    }
    bool Hash(const char* key, uint64_t& value) {
        std::string text;
        if (!Text(key, text)) return false;
        const std::optional<uint64_t> parsed = ParseFingerprint(text);
        if (!parsed) return Problem(std::string(key) + " must be 16 hex digits");
        value = *parsed;
        return true;
    }
    const std::string& Error() const { return error; }

private:
    const Json* Field(const char* key, bool valid, const char* kind) {
        if (!valid) {
            Problem(std::string(key) + " must be " + kind);
            return nullptr;
        }
        // Points into the caller's JSON, so it is valid only as long as that document is.
        return &json[key];
    }
    // Returns false in every case, so that a getter can report and fail in one statement.
    bool Problem(const std::string& message) {
        error = where + ": " + message;
        return false;
    }

    const Json& json;
    std::string where;
    std::string error;
};

std::optional<CatalogueEntry> ReadEntry(const Json& json, size_t index, std::string* error) {
    EntryReader reader(json, "level " + std::to_string(index + 1));
    CatalogueEntry entry;
    // The chain stops at the first field that fails, and the error names that one. The state hash
    // may be absent; when the key exists, emplace creates the value that Hash then fills, and a
    // malformed one fails the entry.
    const bool ok = reader.Text("name", entry.name) && reader.Text("scene", entry.scene) &&
                    reader.FileName("image", entry.image) && reader.Hash("fingerprint", entry.fingerprint) &&
                    reader.Count("width", entry.width) && reader.Count("height", entry.height) &&
                    reader.Count("squares", entry.squares) && reader.Count("coins", entry.coins) &&
                    reader.Count("minSwipes", entry.minSwipes) && reader.Flag("allowDeadEnds", entry.allowDeadEnds) &&
                    reader.FileName("solution", entry.solution) && reader.Count("margin", entry.margin) &&
                    (!json.contains("stateHash") || reader.Hash("stateHash", entry.stateHash.emplace()));
    if (!ok) {
        if (error) *error = reader.Error();
        return std::nullopt;
    }
    return entry;
}

} // namespace

// Only the last extension is replaced, so "11B.solution" becomes "11B.hard.solution".
std::string CatalogueEntry::HardSolution() const {
    return std::filesystem::path(solution).replace_extension(".hard.solution").string();
}

std::optional<std::vector<CatalogueEntry>> Catalogue::Parse(const std::string& text, std::string* error) {
    // The false turns exceptions off: malformed text comes back as a discarded value, which the
    // next test catches.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("levels") || !json["levels"].is_array()) {
        if (error) *error = "the catalogue is not a JSON object with a \"levels\" array";
        return std::nullopt;
    }
    std::vector<CatalogueEntry> entries;
    for (size_t i = 0; i < json["levels"].size(); ++i) {
        std::optional<CatalogueEntry> entry = ReadEntry(json["levels"][i], i, error);
        if (!entry) {
            return std::nullopt;
        }
        // Checks against the entries accepted so far, so the later of two equal names is the one
        // reported.
        for (const CatalogueEntry& earlier : entries) {
            if (earlier.name == entry->name) {
                if (error) *error = "level " + std::to_string(i + 1) + ": the name " + entry->name + " is used twice";
                return std::nullopt;
            }
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string Catalogue::Format(const std::vector<CatalogueEntry>& entries) {
    Json levels = Json::array();
    for (const CatalogueEntry& entry : entries) {
        // The ordered JSON type keeps keys in the order written here, so rewriting an unchanged
        // catalogue does not shuffle its lines.
        Json& level = levels.emplace_back(Json{{"name", entry.name},
                              {"scene", entry.scene},
                              {"image", entry.image},
                              {"fingerprint", FormatFingerprint(entry.fingerprint)},
                              {"width", entry.width},
                              {"height", entry.height},
                              {"squares", entry.squares},
                              {"coins", entry.coins},
                              {"minSwipes", entry.minSwipes},
                              {"allowDeadEnds", entry.allowDeadEnds},
                              {"solution", entry.solution},
                              {"margin", entry.margin}});
        // Left out when absent, which Parse reads back as absent.
        if (entry.stateHash) level["stateHash"] = FormatFingerprint(*entry.stateHash);
    }
    return Json{{"levels", levels}}.dump(2) + "\n";
}

std::optional<std::vector<CatalogueEntry>> Catalogue::Read(const std::filesystem::path& file, std::string* error) {
    const std::optional<std::string> text = eng::files::ReadText(file);
    if (!text) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    // Collected locally so that the file's path can be put in front of the message.
    std::string problem;
    std::optional<std::vector<CatalogueEntry>> entries = Parse(*text, &problem);
    if (!entries && error) {
        *error = file.string() + ": " + problem;
    }
    return entries;
}

bool Catalogue::Write(const std::filesystem::path& file, const std::vector<CatalogueEntry>& entries,
                      std::string* error) {
    return eng::files::WriteAtomic(file, Format(entries), error);
}

} // namespace levels
