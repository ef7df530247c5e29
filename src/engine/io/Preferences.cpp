/*
 * Keeps integers in a map and mirrors it to one JSON file. Construction loads the file, changes to
 * the map raise the unsaved flag, and Save writes the whole map when the flag is up. Loading is
 * all or nothing: one entry that is not an integer sets the entire file aside.
 */
#include "engine/io/Preferences.h"

#include "engine/device/Log.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace eng {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) { Load(); }

// A failure here is logged by Save; there is no caller left to tell.
Preferences::~Preferences() { static_cast<void>(Save()); }

Preferences& Preferences::Stored() {
    static std::unique_ptr<Preferences> store;
    const std::filesystem::path wanted = DataDir::Path() / FileName;
    if (!store || store->File() != wanted) {
        // Destroying the old store first makes it save before the new file is read.
        store.reset();
        store = std::make_unique<Preferences>(wanted);
    }
    return *store;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    // try_emplace leaves an existing value alone. A new key counts as a change even when its value
    // is 0, since HasKey now answers differently.
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    if (added || entry->second != value) {
        entry->second = value;
        unsaved = true;
    }
}

bool Preferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
        unsaved = true;
    }
}

void Preferences::DeleteAll() {
    unsaved = unsaved || !values.empty();
    values.clear();
}

bool Preferences::Save(std::string* error) {
    if (!unsaved) {
        return true;
    }
    json object = json::object();
    for (const auto& [key, value] : values) {
        object[key] = value;
    }
    std::string reason;
    // On failure unsaved stays set, so a later Save or the destructor tries again.
    if (!JsonRecord::Save(file, object, &reason)) {
        Log::Error("preferences not saved: " + reason);
        if (error) {
            *error = reason;
        }
        return false;
    }
    unsaved = false;
    return true;
}

void Preferences::Load() {
    std::error_code code;
    // Only a file known to be absent ends here; when the check itself fails, loading goes ahead
    // and reports the trouble.
    if (!std::filesystem::exists(file, code) && !code) {
        return;
    }
    JsonRecord record = JsonRecord::Load(file);
    std::map<std::string, int, std::less<>> loaded;
    for (const auto& [key, value] : record.Object().items()) {
        // Values go into a separate map, so a failure halfway leaves the store empty rather than
        // partly filled.
        record.Read(key, loaded[key], Presence::Required);
    }
    if (!record.Ok()) {
        SetAside(record.FirstError());
        return;
    }
    values = std::move(loaded);
}

void Preferences::SetAside(const std::string& reason) {
    std::string error;
    const std::optional<std::filesystem::path> aside = files::SetAside(file, &error);
    if (!aside) {
        Log::Error("unreadable preferences (" + reason + ") could not be moved aside: " + error);
        return;
    }
    Log::Warning("unreadable preferences (" + reason + ") moved to " + aside->string() + "; starting empty");
}

} // namespace eng
